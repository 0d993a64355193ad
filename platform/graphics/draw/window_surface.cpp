#include "graphics/draw/window_surface.h"

#include <algorithm>

#include "graphics/draw/retrace_wait.h"

namespace gfx::draw {

namespace {

SIZE ClientSize(HWND window) {
    RECT rc{};
    GetClientRect(window, &rc);
    return {std::max<LONG>(rc.right - rc.left, 0), std::max<LONG>(rc.bottom - rc.top, 0)};
}

bool InLayeredWindow(HWND window) {
    HWND top = GetAncestor(window, GA_ROOT);
    return top && (GetWindowLongW(top, GWL_EXSTYLE) & WS_EX_LAYERED);
}

}  // namespace

std::unique_ptr<WindowSurface> WindowSurface::Attach(GraphicsDriverKind kind,
                                                     GraphicsDriver& driver, HWND window) {
    SIZE size = ClientSize(window);
    auto drawing = driver.Attach(window, size.cx, size.cy);
    if (!drawing) return nullptr;
    return std::make_unique<WindowSurface>(kind, window, driver.Measuring(), size,
                                           std::move(drawing));
}

WindowSurface::WindowSurface(GraphicsDriverKind kind, HWND window, SizeMeasured measuring,
                             SIZE size, std::unique_ptr<DriverSurface> drawing)
    : kind_(kind), window_(window), measuring_(measuring), width_(size.cx), height_(size.cy),
      drawing_(std::move(drawing)) {}

void WindowSurface::MakeCurrent() {
    if (measuring_ == SizeMeasured::WhenMadeCurrent) Measure();
    throughGdi_ = drawing_->MakeCurrent(width_, height_, InLayeredWindow(window_));
}

void WindowSurface::Present(bool waitForRetrace) {
    if (throughGdi_) {
        PresentThroughGdi(waitForRetrace);
    } else {
        drawing_->Present(waitForRetrace);
    }
    if (measuring_ == SizeMeasured::WhenPresented) Measure();
}

void WindowSurface::Measure() {
    SIZE size = ClientSize(window_);
    width_ = size.cx;
    height_ = size.cy;
}

void WindowSurface::PresentThroughGdi(bool waitForRetrace) {
    BgraView view = gdiFrame_.Pixels(width_, height_);
    if (!view.pixels || !drawing_->CopyFrame(view)) return;
    if (waitForRetrace) WaitForRetrace();
    gdiFrame_.DrawInto(window_);
}

}  // namespace gfx::draw
