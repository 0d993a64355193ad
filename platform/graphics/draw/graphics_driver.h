// What the 2D module asks of a graphics driver (Direct3D 9, Direct3D 7 or OpenGL). The
// module does the arithmetic (placing, turning, clipping) and the window surface what
// every driver would otherwise repeat (measuring the window, recording each frame and
// telling whether it is to be drawn at all, presenting through GDI); a driver keeps only
// its device or context. Native windows travel as opaque pointers (an HWND each), so
// that this header stays free of windows.h.
#pragma once

#include <cstdint>
#include <memory>

#include "graphics/draw/bgra_view.h"
#include "graphics/draw/polygon.h"
#include "graphics/image.h"

namespace gfx {

enum class GraphicsDriverKind { Direct3D9, Direct3D7, OpenGL };

}  // namespace gfx

namespace gfx::draw {

struct Rgba8 {
    uint8_t r, g, b, a;
};

// One window's device or context.
class DriverSurface {
public:
    virtual ~DriverSurface() = default;
    // Makes the device or context the target of what follows, for frames of width x height
    // (the window's client size as last measured, never negative). throughGdi asks for
    // frames that CopyFrame copies out to be drawn by GDI; the answer is whether they will
    // be (OpenGL draws that way too where the window has taken another pixel format, and
    // cannot where it has no frame buffer objects).
    virtual bool MakeCurrent(int width, int height, bool throughGdi) = 0;
    // The largest side of a picture that one texture holds.
    virtual int MaxTextureSide() const = 0;
    virtual void Clear(Rgba8 color) = 0;
    // Fills polygon with image (uploaded on first use) modulated by color, in blend mode
    // blend (a BlendMode).
    virtual void FillPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 color) = 0;
    // Shows the frame in the window itself; waitForRetrace presents at the display's
    // vertical retrace. False when the frame did not reach the window.
    virtual bool Present(bool waitForRetrace) = 0;
    // Copies the frame drawn since the last present into target, as much as fits.
    virtual bool CopyFrame(const BgraView& target) = 0;
};

// When a driver's frames take the window's new client size.
enum class SizeMeasured { WhenMadeCurrent, WhenPresented };

class GraphicsDriver {
public:
    virtual ~GraphicsDriver() = default;
    virtual SizeMeasured Measuring() const = 0;
    // A surface for the native window, whose client area is width x height now; null,
    // leaving nothing behind, when the driver cannot draw into it.
    virtual std::unique_ptr<DriverSurface> Attach(void* window, int width, int height) = 0;
};

// Each gives null when the driver cannot be created here, leaving nothing behind.
std::unique_ptr<GraphicsDriver> CreateDirect3D9Driver();
std::unique_ptr<GraphicsDriver> CreateDirect3D7Driver();
std::unique_ptr<GraphicsDriver> CreateOpenGLDriver();

}  // namespace gfx::draw
