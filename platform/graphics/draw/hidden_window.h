// A window of the driver's own that is never shown: what a device or context is made on
// when the canvas itself must stay free of one (see window_surface.h).
#pragma once

#include <windows.h>

namespace gfx::draw {

class HiddenWindow {
public:
    HiddenWindow();
    HiddenWindow(const HiddenWindow&) = delete;
    HiddenWindow& operator=(const HiddenWindow&) = delete;
    ~HiddenWindow();

    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

}  // namespace gfx::draw
