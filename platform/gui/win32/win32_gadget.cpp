#include "gui/win32/win32_gadget.h"

#include <algorithm>

#include "gui/win32/win32_text.h"
#include "gui/win32/win32_window.h"

namespace gui {

const rt::TClass Win32Gadget::classInfo{"TWin32Gadget", &TGadget::classInfo};

void* Win32Gadget::Query(int what) {
    if (what == QueryWindowHandle || what == QueryClientHandle) return hwnd_;
    return nullptr;
}

int Win32Gadget::ClientWidth() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return client.right - client.left;
}

int Win32Gadget::ClientHeight() {
    RECT client{};
    GetClientRect(hwnd_, &client);
    return client.bottom - client.top;
}

void Win32Gadget::SetLayout(int left, int right, int top, int bottom) {
    lockl = left;
    lockr = right;
    lockt = top;
    lockb = bottom;
    if (!parent_) return;
    layoutRecorded_ = true;
    recordedX_ = {xpos, width};
    recordedY_ = {ypos, height};
    recordedParentWidth_ = std::max(parent_->ClientWidth(), 1);
    recordedParentHeight_ = std::max(parent_->ClientHeight(), 1);
}

void Win32Gadget::SetText(const std::string& text) {
    SetWindowTextW(hwnd_, WidenText(text).c_str());
}

int Win32Gadget::Activate(int command) {
    if (command == ActivateFocus) SetFocus(hwnd_);
    return 0;
}

void Win32Gadget::FollowParent(int parentWidth, int parentHeight) {
    if (!layoutRecorded_) return;
    const Span x = LayOutSpan(lockl, lockr, recordedX_, recordedParentWidth_, parentWidth);
    const Span y = LayOutSpan(lockt, lockb, recordedY_, recordedParentHeight_, parentHeight);
    Place(x.pos, y.pos, x.size, y.size);
}

LRESULT Win32Gadget::OnNotify(const NMHDR&) { return 0; }

void Win32Gadget::OnCommand(int) {}

void Win32Gadget::AttachChild(HWND hwnd, Win32Window* parent, int x, int y, int width,
                              int height) {
    hwnd_ = hwnd;
    parent_ = parent;
    xpos = x;
    ypos = y;
    this->width = width;
    this->height = height;
    SendToBottom(hwnd);
    parent->AdoptChild(this);
}

void Win32Gadget::Place(int x, int y, int width, int height) {
    xpos = x;
    ypos = y;
    this->width = width;
    this->height = height;
    SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool RegisterGadgetClass(const wchar_t* name, WNDPROC procedure, UINT classStyle) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = classStyle;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = nullptr;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

void SendToBottom(HWND hwnd) {
    SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace gui
