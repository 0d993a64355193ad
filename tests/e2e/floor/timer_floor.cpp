// The harness's own test subject: one plain window and a 100 Hz multimedia timer whose
// ticks wake the main thread, and nothing drawn.
#include <windows.h>
#include <mmsystem.h>

namespace {

constexpr UINT kTickMessage = WM_APP + 1;
DWORD mainThread = 0;

void CALLBACK PostTick(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
    PostThreadMessageW(mainThread, kTickMessage, 0, 0);
}

LRESULT CALLBACK FloorProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            PostQuitMessage(0);
            return 0;
        case WM_KEYDOWN:
            if (wParam == VK_ESCAPE) PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    mainThread = GetCurrentThreadId();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FloorProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = L"TimerFloor";
    RegisterClassW(&windowClass);
    CreateWindowExW(0, L"TimerFloor", L"Timer Floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 512, 512, nullptr,
                    nullptr, instance, nullptr);
    MMRESULT timer = timeSetEvent(10, 0, PostTick, 0, TIME_PERIODIC);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (timer) timeKillEvent(timer);
    return static_cast<int>(message.wParam);
}
