/*
 * Creates a one-pixel popup window that is never shown and destroys it with its owner.
 */
#include "graphics/draw/hidden_window.h"

namespace gfx::draw {

namespace {

const wchar_t kClassName[] = L"OverlayDrawingDevice";

}  // namespace

HiddenWindow::HiddenWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClassName;
    wc.style = CS_OWNDC;
    // The result is ignored: for a second instance the class already exists, and CreateWindowExW
    // can still use it.
    RegisterClassW(&wc);
    window_ = CreateWindowExW(0, kClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr,
                              nullptr, wc.hInstance, nullptr);
}

HiddenWindow::~HiddenWindow() {
    if (window_) DestroyWindow(window_);
}

}  // namespace gfx::draw
