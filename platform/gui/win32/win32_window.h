// The window gadget: a top-level window whose client area holds one child window that
// covers it, in which the window's gadgets live.
#pragma once

#include <string>
#include <vector>

#include "gui/win32/win32_gadget.h"

namespace gui {

class Win32Window : public Win32Gadget {
public:
    static const rt::TClass classInfo;

    // None when the system cannot make the window.
    static rt::Ref<Win32Window> Create(const std::string& title, int x, int y, int width,
                                       int height, HWND owner, int style);
    static bool RegisterWindowClasses();

    void* Query(int what) override;
    // The client size the system last reported.
    int ClientWidth() override { return clientWidth_; }
    int ClientHeight() override { return clientHeight_; }

    HWND ClientHandle() const { return client_; }
    void AdoptChild(Win32Gadget* child) { children_.push_back(child); }

    LRESULT WindowMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT ClientMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

private:
    void PlaceOnScreen(int x, int y, int width, int height);
    void Moved(int clientX, int clientY);
    void Resized(int clientWidth, int clientHeight);
    void Activated(WPARAM wparam, HWND other);
    Win32Gadget* ChildFor(HWND hwnd) const;

    int style_ = 0;
    HWND client_ = nullptr;
    int clientWidth_ = 0, clientHeight_ = 0;
    std::vector<Win32Gadget*> children_;
};

}  // namespace gui
