#include "gui/win32/win32_canvas.h"

#include "gui/win32/win32_input.h"
#include "gui/win32/win32_window.h"
#include "gui/win32/window_thunk.h"

namespace gui {

namespace {

constexpr wchar_t kCanvasClass[] = L"OverlayToolkitCanvas";

enum MouseButton : int { LeftButton = 1, RightButton = 2, MiddleButton = 3 };

int PointX(LPARAM lparam) { return static_cast<short>(LOWORD(lparam)); }
int PointY(LPARAM lparam) { return static_cast<short>(HIWORD(lparam)); }

bool AnyButtonHeld(WPARAM wparam) {
    return (wparam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
}

// Whether some part of the window waits to be painted. Asked into a region kept for good,
// which costs the system half of what asking for the rectangle does.
bool HasAreaToPaint(HWND hwnd) {
    static HRGN area = CreateRectRgn(0, 0, 0, 0);
    return area && GetUpdateRgn(hwnd, area, FALSE) > NULLREGION;
}

}  // namespace

const rt::TClass Win32Canvas::classInfo{"TWin32Canvas", &Win32Gadget::classInfo};

bool Win32Canvas::RegisterCanvasClass() {
    // Its own device context: an OpenGL driver keeps one pixel format on it for good.
    return RegisterGadgetClass(kCanvasClass,
                               ThunkWindowProc<Win32Canvas, &Win32Canvas::CanvasMessage>,
                               CS_OWNDC);
}

rt::Ref<Win32Canvas> Win32Canvas::Create(int x, int y, int width, int height,
                                         Win32Window* parent) {
    rt::Ref<Win32Canvas> canvas = rt::Make<Win32Canvas>();
    HWND hwnd = CreateWindowExW(WS_EX_CONTROLPARENT, kCanvasClass, L"",
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, x, y,
                                width, height, parent->ClientHandle(), nullptr,
                                GetModuleHandleW(nullptr), canvas.get());
    if (!hwnd) return nullptr;
    canvas->AttachChild(hwnd, parent, x, y, width, height);
    canvas->graphics_ = gfx::AttachGraphics(hwnd, 0);
    return canvas;
}

int Win32Canvas::Activate(int command) {
    // A repaint request only: the paint itself comes when the queue has nothing else. It
    // invalidates nothing, so that an area to update at the paint is one the system asks for.
    if (command == ActivateRedraw) {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INTERNALPAINT);
        return 0;
    }
    return Win32Gadget::Activate(command);
}

LRESULT Win32Canvas::CanvasMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            // Uncovered, restored or resized: the window may have lost the frame it showed.
            if (HasAreaToPaint(hwnd)) gfx::MarkGraphicsDamaged(graphics_.get());
            ReportEvent(ev::GadgetPaint, this);
            // Painted, whatever the listeners did: otherwise WM_PAINT would come back at once.
            ValidateRect(hwnd, nullptr);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(hwnd);
            ButtonDown(LeftButton, lparam);
            return 0;
        case WM_RBUTTONDOWN:
            ButtonDown(RightButton, lparam);
            return 0;
        case WM_MBUTTONDOWN:
            ButtonDown(MiddleButton, lparam);
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            if (!AnyButtonHeld(wparam)) ReleaseCapture();
            ButtonUp(message == WM_LBUTTONUP   ? LeftButton
                     : message == WM_RBUTTONUP ? RightButton
                                               : MiddleButton,
                     lparam);
            return 0;
        case WM_MOUSEMOVE:
            MouseMoved(lparam);
            return 0;
        case WM_MOUSELEAVE:
            mouseInside_ = false;
            ReportEvent(ev::MouseLeave, this, 0, lastMouse_.x, lastMouse_.y);
            return 0;
        case WM_MOUSEWHEEL: {
            // Systems that scroll the window under the pointer would send it here unfocused.
            if (GetFocus() != hwnd) return DefWindowProcW(hwnd, message, wparam, lparam);
            POINT at{PointX(lparam), PointY(lparam)};
            ScreenToClient(hwnd, &at);
            ReportEvent(ev::MouseWheel, this, GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA, at.x,
                        at.y);
            return 0;
        }
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
            KeyMessage(message, wparam, lparam);
            return 0;
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            // Reported, and still the system's: Alt+F4 and the system menu keep working.
            KeyMessage(message, wparam, lparam);
            return DefWindowProcW(hwnd, message, wparam, lparam);
        default:
            return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

void Win32Canvas::ButtonDown(int button, LPARAM lparam) {
    SetCapture(Handle());
    ReportEvent(ev::MouseDown, this, button, PointX(lparam), PointY(lparam));
}

void Win32Canvas::ButtonUp(int button, LPARAM lparam) {
    ReportEvent(ev::MouseUp, this, button, PointX(lparam), PointY(lparam));
}

void Win32Canvas::MouseMoved(LPARAM lparam) {
    const POINT at{PointX(lparam), PointY(lparam)};
    if (!mouseInside_) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&track);
        mouseInside_ = true;
        ReportEvent(ev::MouseEnter, this, 0, at.x, at.y);
    }
    // The system repeats a move when nothing moved (a window appearing under the pointer).
    if (at.x == lastMouse_.x && at.y == lastMouse_.y) return;
    lastMouse_ = at;
    ReportEvent(ev::MouseMove, this, 0, at.x, at.y);
}

void Win32Canvas::KeyMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    const bool wasDown = (lparam & (1 << 30)) != 0;
    int id = ev::KeyUp;
    if (message == WM_CHAR) {
        id = ev::KeyChar;
    } else if (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) {
        id = wasDown ? ev::KeyRepeat : ev::KeyDown;
    }
    ReportEvent(id, this, static_cast<int>(wparam));
}

}  // namespace gui
