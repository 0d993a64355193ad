// What any overlay of this kind costs here without drawing, the floor that the measurement
// script compares the overlays to. It takes the overlay's road for every frame and leaves
// out only the drawing: a layered window at the overlay's place and size with a child that
// takes the keyboard focus; a 100 Hz multimedia timer whose ticks wake the main thread; each
// tick asks for a paint of the child as the toolkit's repaint request does, and the paint
// validates the child without drawing; after the tick and after the paint alike, the focus
// goes back to the child and the window back to the top of the topmost band, as the
// overlay does after every event.
#include <windows.h>
#include <mmsystem.h>

namespace {

constexpr UINT kTickMessage = WM_APP + 1;
constexpr int kClientLeft = 40, kClientTop = 40, kClientSide = 512;
DWORD mainThread = 0;
HWND window = nullptr;
HWND child = nullptr;
HRGN updateArea = nullptr;

void CALLBACK PostTick(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
    PostThreadMessageW(mainThread, kTickMessage, 0, 0);
}

void RefocusAndRaise() {
    SetFocus(child);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK ChildProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            // What the canvas asks before it reports the paint.
            GetUpdateRgn(hwnd, updateArea, FALSE);
            ValidateRect(hwnd, nullptr);
            RefocusAndRaise();
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassW(&windowClass);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    mainThread = GetCurrentThreadId();
    Register(instance, L"OverlayFloor", WindowProcedure);
    Register(instance, L"OverlayFloorChild", ChildProcedure);
    constexpr DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    RECT frame{kClientLeft, kClientTop, kClientLeft + kClientSide, kClientTop + kClientSide};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    window = CreateWindowExW(0, L"OverlayFloor", L"Overlay Floor", style, frame.left, frame.top,
                             frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                             instance, nullptr);
    child = CreateWindowExW(0, L"OverlayFloorChild", L"", WS_CHILD | WS_VISIBLE, 0, 0,
                            kClientSide, kClientSide, window, nullptr, instance, nullptr);
    SetWindowLongW(window, GWL_EXSTYLE, GetWindowLongW(window, GWL_EXSTYLE) | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, RGB(255, 0, 0), 128, LWA_COLORKEY | LWA_ALPHA);
    ShowWindow(window, SW_SHOW);
    updateArea = CreateRectRgn(0, 0, 0, 0);
    SetFocus(child);
    MMRESULT timer = timeSetEvent(10, 0, PostTick, 0, TIME_PERIODIC);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == nullptr && message.message == kTickMessage) {
            RedrawWindow(child, nullptr, nullptr, RDW_INTERNALPAINT);
            RefocusAndRaise();
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (timer) timeKillEvent(timer);
    return static_cast<int>(message.wParam);
}
