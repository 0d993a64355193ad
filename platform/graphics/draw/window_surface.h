// One surface for every driver: the drawing surface of a native window, which measures the
// window and decides how each frame is presented, around the driver's device or context.
// A layered window applies its colour key and alpha only to what GDI draws into it
// (Windows 7 shows no Direct3D or OpenGL child content in a layered window at all, nor
// does Wine), so frames are presented through GDI whenever the window lies inside one.
#pragma once

#include <windows.h>

#include <memory>

#include "graphics/draw/gdi_frame.h"
#include "graphics/draw/graphics_driver.h"

namespace gfx::draw {

class WindowSurface {
public:
    // A surface for window through driver (of kind), or null when the driver cannot draw
    // into it.
    static std::unique_ptr<WindowSurface> Attach(GraphicsDriverKind kind, GraphicsDriver& driver,
                                                 HWND window);

    WindowSurface(GraphicsDriverKind kind, HWND window, SizeMeasured measuring, SIZE size,
                  std::unique_ptr<DriverSurface> drawing);
    WindowSurface(const WindowSurface&) = delete;
    WindowSurface& operator=(const WindowSurface&) = delete;

    GraphicsDriverKind Kind() const { return kind_; }
    // Makes the surface the target of what follows; for most drivers it measures the
    // window's client size first.
    void MakeCurrent();
    // The size in pixels as last measured.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // What clears, fills polygons and copies frames for the current frame.
    DriverSurface& Drawing() { return *drawing_; }
    // Shows the frame; waitForRetrace presents at the display's vertical retrace.
    void Present(bool waitForRetrace);

private:
    void Measure();
    void PresentThroughGdi(bool waitForRetrace);

    GraphicsDriverKind kind_;
    HWND window_;
    SizeMeasured measuring_;
    int width_ = 0, height_ = 0;
    bool throughGdi_ = false;
    GdiFrame gdiFrame_;
    std::unique_ptr<DriverSurface> drawing_;
};

}  // namespace gfx::draw
