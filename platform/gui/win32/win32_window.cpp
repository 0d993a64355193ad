#include "gui/win32/win32_window.h"

#include "gui/win32/win32_input.h"
#include "gui/win32/win32_text.h"
#include "gui/win32/window_thunk.h"

namespace gui {

namespace {

constexpr wchar_t kWindowClass[] = L"OverlayToolkitWindow";
constexpr wchar_t kClientClass[] = L"OverlayToolkitClient";

DWORD NativeStyle(int style) {
    DWORD native = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (style & WindowTitleBar) {
        // Overlapped: the system gives it a caption anyway; say so, so the style reads true.
        native |= WS_CAPTION | WS_SYSMENU;
        if (style & WindowResizable) native |= WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    } else {
        native |= WS_POPUP;
    }
    if (style & WindowResizable) native |= WS_THICKFRAME;
    return native;
}

DWORD NativeExStyle(int style) { return (style & WindowTool) ? WS_EX_TOOLWINDOW : 0; }

bool BelongsToOtherProgram(HWND other) {
    if (!other) return true;
    DWORD process = 0;
    GetWindowThreadProcessId(other, &process);
    return process != GetCurrentProcessId();
}

}  // namespace

const rt::TClass Win32Window::classInfo{"TWin32Window", &Win32Gadget::classInfo};

bool Win32Window::RegisterWindowClasses() {
    return RegisterGadgetClass(kWindowClass,
                               ThunkWindowProc<Win32Window, &Win32Window::WindowMessage>, 0) &&
           RegisterGadgetClass(kClientClass,
                               ThunkWindowProc<Win32Window, &Win32Window::ClientMessage>, 0);
}

rt::Ref<Win32Window> Win32Window::Create(const std::string& title, int x, int y, int width,
                                         int height, HWND owner, int style) {
    rt::Ref<Win32Window> window = rt::Make<Win32Window>();
    window->style_ = style;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    HWND hwnd = CreateWindowExW(NativeExStyle(style), kWindowClass, WidenText(title).c_str(),
                                NativeStyle(style), 0, 0, 0, 0, owner, nullptr, instance,
                                window.get());
    if (!hwnd) return nullptr;
    window->client_ = CreateWindowExW(WS_EX_CONTROLPARENT, kClientClass, L"",
                                      WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                                      0, 0, 0, 0, hwnd, nullptr, instance, window.get());
    if (!window->client_) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    window->PlaceOnScreen(x, y, width, height);
    if (!(style & WindowHidden)) ShowWindow(hwnd, SW_SHOW);
    return window;
}

void Win32Window::PlaceOnScreen(int x, int y, int width, int height) {
    HWND hwnd = Handle();
    RECT frame{x, y, x + width, y + height};
    if (style_ & WindowClientCoords) {
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    }
    int outerWidth = frame.right - frame.left;
    int outerHeight = frame.bottom - frame.top;
    if (style_ & WindowCenter) {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        frame.left = work.left + (work.right - work.left - outerWidth) / 2;
        frame.top = work.top + (work.bottom - work.top - outerHeight) / 2;
    }
    MoveWindow(hwnd, frame.left, frame.top, outerWidth, outerHeight, TRUE);
}

void* Win32Window::Query(int what) {
    if (what == QueryWindowHandle) return Handle();
    if (what == QueryClientHandle) return client_;
    return nullptr;
}

LRESULT Win32Window::WindowMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_NCCREATE:
            SetHandle(hwnd);
            return DefWindowProcW(hwnd, message, wparam, lparam);
        case WM_ERASEBKGND:
            return 1;
        // A minimised window has not been moved or resized by anyone: the system parks it
        // out of sight with a client area of nothing, which would only squash the gadgets,
        // and the canvas's graphics with them.
        case WM_MOVE:
            if (!IsIconic(hwnd)) {
                Moved(static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam)));
            }
            return 0;
        case WM_SIZE:
            if (wparam != SIZE_MINIMIZED) Resized(LOWORD(lparam), HIWORD(lparam));
            return 0;
        case WM_ACTIVATE: {
            // The default gives the focus to the window itself; do that first, so that
            // whoever hears the events below may move it on.
            LRESULT result = DefWindowProcW(hwnd, message, wparam, lparam);
            Activated(wparam, reinterpret_cast<HWND>(lparam));
            return result;
        }
        case WM_CLOSE:
            // A request only: whoever hears it decides; the window stays open.
            ReportEvent(ev::WindowClose, this);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

LRESULT Win32Window::ClientMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lparam);
            if (Win32Gadget* child = ChildFor(header->hwndFrom)) return child->OnNotify(*header);
            return 0;
        }
        case WM_COMMAND:
            if (Win32Gadget* child = ChildFor(reinterpret_cast<HWND>(lparam))) {
                child->OnCommand(HIWORD(wparam));
            }
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

void Win32Window::Moved(int clientX, int clientY) {
    int x = clientX, y = clientY;
    if (!(style_ & WindowClientCoords)) {
        RECT outer{};
        GetWindowRect(Handle(), &outer);
        x = outer.left;
        y = outer.top;
    }
    if (x == xpos && y == ypos) return;
    xpos = x;
    ypos = y;
    ReportEvent(ev::WindowMove, this, 0, x, y);
}

void Win32Window::Resized(int newClientWidth, int newClientHeight) {
    const bool clientChanged = newClientWidth != clientWidth_ || newClientHeight != clientHeight_;
    clientWidth_ = newClientWidth;
    clientHeight_ = newClientHeight;
    if (clientChanged) {
        if (client_) MoveWindow(client_, 0, 0, clientWidth_, clientHeight_, TRUE);
        for (Win32Gadget* child : children_) child->FollowParent(clientWidth_, clientHeight_);
    }
    int w = clientWidth_, h = clientHeight_;
    if (!(style_ & WindowClientCoords)) {
        RECT outer{};
        GetWindowRect(Handle(), &outer);
        w = outer.right - outer.left;
        h = outer.bottom - outer.top;
    }
    if (w == width && h == height) return;
    width = w;
    height = h;
    ReportEvent(ev::WindowSize, this, 0, w, h);
}

void Win32Window::Activated(WPARAM wparam, HWND other) {
    const bool otherProgram = BelongsToOtherProgram(other);
    if (LOWORD(wparam) == WA_INACTIVE) {
        if (otherProgram) ReportEvent(ev::AppSuspend, nullptr);
        return;
    }
    if (otherProgram) ReportEvent(ev::AppResume, nullptr);
    ReportEvent(ev::WindowActivate, this);
}

Win32Gadget* Win32Window::ChildFor(HWND hwnd) const {
    for (Win32Gadget* child : children_) {
        if (child->Handle() == hwnd) return child;
    }
    return nullptr;
}

}  // namespace gui
