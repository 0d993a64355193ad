// One surface for every driver: the drawing surface of a native window, which measures the
// window, records each frame and decides how it is presented, around the driver's device or
// context.
// A layered window applies its colour key and alpha only to what GDI draws into it
// (Windows 7 shows no Direct3D or OpenGL child content in a layered window at all, nor
// does Wine), so frames are presented through GDI whenever the window lies inside one.
// A frame is drawn when it is presented (or read back), and not at all when it is the same
// as the frame last presented and the window has not been damaged since: at rest, the
// device, the read-back for GDI and the retrace wait cost nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "graphics/draw/frame_record.h"
#include "graphics/draw/gdi_frame.h"
#include "graphics/draw/graphics_driver.h"

namespace gfx::draw {

class WindowSurface {
public:
    // A surface for window through driver (of kind; none for a driver of the tests' own),
    // or null when the driver cannot draw into it.
    static std::unique_ptr<WindowSurface> Attach(std::optional<GraphicsDriverKind> kind,
                                                 GraphicsDriver& driver, HWND window);

    WindowSurface(std::optional<GraphicsDriverKind> kind, HWND window, SizeMeasured measuring,
                  SIZE size, std::unique_ptr<DriverSurface> drawing);
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    std::optional<GraphicsDriverKind> Kind() const { return kind_; }
    // Makes the surface the target of what follows; for most drivers it measures the
    // window's client size first.
    void MakeCurrent();
    // The size in pixels as last measured.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The largest side of a picture that one texture holds.
    int MaxTextureSide() const { return drawing_->MaxTextureSide(); }

    // Recorded into the current frame.
    void Clear(Rgba8 color);
    void FillPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 color);

    // Copies the frame drawn so far into target, as much as fits.
    bool CopyFrame(const BgraView& target);
    // Shows the frame unless the window already shows it; waitForRetrace presents at the
    // display's vertical retrace.
    void Present(bool waitForRetrace);
    // The system has asked for the window to be painted again (uncovered, restored,
    // resized): it may no longer show the last frame, so the next is presented whatever it
    // holds.
    void Damaged();

private:
    void Measure();
    // Gives the device what the frame has recorded and it has not drawn yet.
    void DrawRecorded();
    bool PresentThroughGdi(bool waitForRetrace);

    std::optional<GraphicsDriverKind> kind_;
    HWND window_;
    SizeMeasured measuring_;
    int width_ = 0, height_ = 0;
    bool inLayeredWindow_ = false;
    // Whether the device has been made the target of this frame, and what it answered.
    bool deviceReady_ = false;
    bool throughGdi_ = false;
    FrameRecord frame_;
    // The frame that the window shows; empty when that is not known.
    FrameRecord shown_;
    GdiFrame gdiFrame_;
    std::unique_ptr<DriverSurface> drawing_;
};

}  // namespace gfx::draw
