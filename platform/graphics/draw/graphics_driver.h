// What the 2D module asks of a graphics driver (Direct3D 9, Direct3D 7 or OpenGL). The
// module does the arithmetic (placing, turning, clipping); a driver only fills polygons.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "graphics/draw/gdi_frame.h"
#include "graphics/draw/polygon.h"
#include "graphics/image.h"

namespace gfx::draw {

// The client area's size of window, never negative.
SIZE ClientSize(HWND window);

struct Rgba8 {
    uint8_t r, g, b, a;
};

// One window's drawing surface.
class DriverSurface {
public:
    virtual ~DriverSurface() = default;
    // Makes the surface the target of what follows (and, for most drivers, measures the
    // window's client size).
    virtual void MakeCurrent() = 0;
    // The size in pixels as last measured.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The largest side of a picture that one texture holds.
    virtual int MaxTextureSide() const = 0;
    virtual void Clear(Rgba8 color) = 0;
    // Fills polygon with image (uploaded on first use) modulated by color, in blend mode
    // blend (a BlendMode).
    virtual void DrawPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 color) = 0;
    // Shows the frame, through GDI when the window lies inside a layered window;
    // waitForRetrace presents at the display's vertical retrace.
    virtual void Present(bool waitForRetrace) = 0;
    // Copies the frame drawn since the last present into target, as much as fits.
    virtual bool CopyFrame(const BgraView& target) = 0;
};

// Presents surface's frame through GDI: copied into frame, then drawn into window.
void PresentThroughGdi(DriverSurface& surface, GdiFrame& frame, HWND window, bool waitForRetrace);

class GraphicsDriver {
public:
    virtual ~GraphicsDriver() = default;
    // A surface for the native window, or null when the driver cannot draw into it.
    virtual std::unique_ptr<DriverSurface> Attach(HWND window) = 0;
};

// Each gives null when the driver cannot be created here, leaving nothing behind.
std::unique_ptr<GraphicsDriver> CreateDirect3D9Driver();
std::unique_ptr<GraphicsDriver> CreateDirect3D7Driver();
std::unique_ptr<GraphicsDriver> CreateOpenGLDriver();

}  // namespace gfx::draw
