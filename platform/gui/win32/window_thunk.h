// The static window procedure that finds its gadget through GWLP_USERDATA: the object
// pointer travels in CreateWindowExW's last argument and is stored on WM_NCCREATE.
// Messages that come before it (WM_GETMINMAXINFO) get the default handling.
#pragma once

#include <windows.h>

namespace gui {

template <class T, LRESULT (T::*Handler)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK ThunkWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    T* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, message, wparam, lparam);
    return (self->*Handler)(hwnd, message, wparam, lparam);
}

}  // namespace gui
