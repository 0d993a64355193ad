/*
 * Records drawing calls into a frame and hands them to the driver's surface when the frame is
 * presented or read back. MakeCurrent settles the size and the layered state that the device is
 * later given, so it comes before drawing. Present compares the recorded frame with the one last
 * shown, draws and shows it if they differ, and then starts an empty record. The device is made
 * the target lazily, at most once between resets of deviceReady_.
 */
#include "graphics/draw/window_surface.h"

#include <algorithm>

#include "graphics/draw/retrace_wait.h"

namespace gfx::draw {

namespace {

// The rectangle starts as zeros, so a failed query gives a size of 0 by 0.
SIZE ClientSize(HWND window) {
    RECT rc{};
    GetClientRect(window, &rc);
    return {std::max<LONG>(rc.right - rc.left, 0), std::max<LONG>(rc.bottom - rc.top, 0)};
}

// The style is read from the top-level window, because the drawing window is usually a child
// inside it.
bool InLayeredWindow(HWND window) {
    HWND top = GetAncestor(window, GA_ROOT);
    return top && (GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_LAYERED);
}

}  // namespace

std::unique_ptr<WindowSurface> WindowSurface::Attach(std::optional<GraphicsDriverKind> kind,
                                                     GraphicsDriver& driver, HWND window) {
    SIZE size = ClientSize(window);
    auto drawing = driver.Attach(window, size.cx, size.cy);
    if (!drawing) return nullptr;
    return std::make_unique<WindowSurface>(kind, window, driver.Measuring(), size,
                                           std::move(drawing));
}

WindowSurface::WindowSurface(std::optional<GraphicsDriverKind> kind, HWND window,
                             SizeMeasured measuring, SIZE size,
                             std::unique_ptr<DriverSurface> drawing)
    : kind_(kind), window_(window), measuring_(measuring), width_(size.cx), height_(size.cy),
      drawing_(std::move(drawing)) {}

void WindowSurface::MakeCurrent() {
    if (measuring_ == SizeMeasured::WhenMadeCurrent) Measure();
    // Asked again each time, as the style can change while the surface lives.
    inLayeredWindow_ = InLayeredWindow(window_);
    deviceReady_ = false;
}

void WindowSurface::Clear(Rgba8 color) { frame_.Clear(color); }

void WindowSurface::FillPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 color) {
    frame_.Fill(image, polygon, blend, color);
}

bool WindowSurface::CopyFrame(const BgraView& target) {
    // The record is kept, so a later Present can still compare the whole frame.
    DrawRecorded();
    return drawing_->CopyFrame(target);
}

void WindowSurface::Present(bool waitForRetrace) {
    frame_.SetTarget({width_, height_, inLayeredWindow_});
    if (!frame_.Repeats(shown_)) {
        DrawRecorded();
        const bool presented =
            throughGdi_ ? PresentThroughGdi(waitForRetrace) : drawing_->Present(waitForRetrace);
        // A copy into storage already there: nothing is allocated once frames have their size.
        shown_ = frame_;
        // A failed present leaves the window's content unknown, so the next frame must not be
        // skipped as a repeat.
        if (!presented) shown_.Restart();
        shown_.ReleasePictures();
        // The next frame makes the device its target again, at the size measured then.
        deviceReady_ = false;
    }
    frame_.Restart();
    // Measured after the frame is out, so a new size applies from the next frame.
    if (measuring_ == SizeMeasured::WhenPresented) Measure();
}

void WindowSurface::Damaged() { shown_.Restart(); }

void WindowSurface::Measure() {
    SIZE size = ClientSize(window_);
    width_ = size.cx;
    height_ = size.cy;
}

void WindowSurface::DrawRecorded() {
    if (!deviceReady_) {
        throughGdi_ = drawing_->MakeCurrent(width_, height_, inLayeredWindow_);
        deviceReady_ = true;
    }
    frame_.DrawNew(*drawing_);
}

bool WindowSurface::PresentThroughGdi(bool waitForRetrace) {
    BgraView view = gdiFrame_.Pixels(width_, height_);
    if (!view.pixels || !drawing_->CopyFrame(view)) return false;
    // The wait comes after the read-back, so that the slow copy does not fall between the retrace
    // and the drawing.
    if (waitForRetrace) WaitForRetrace();
    return gdiFrame_.DrawInto(window_);
}

}  // namespace gfx::draw
