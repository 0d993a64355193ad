#include "cover_window.h"

#include "json_writer.h"
#include "window_state.h"

namespace probe {
namespace {

constexpr wchar_t kCoverClass[] = L"ProbeCover";

void RegisterCoverClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kCoverClass;
    RegisterClassW(&windowClass);
    registered = true;
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

std::string CoverAndWait(HWND target, DWORD timeoutMs) {
    RegisterCoverClass();
    RECT rect{};
    GetWindowRect(target, &rect);
    HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kCoverClass, L"Probe cover", WS_POPUP, rect.left,
                                 rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    // Shown without taking the activation, so that the target gets no message of ours.
    // An overlay may take the top back before the z-order can even be read here, so what
    // counts is whether the target is above the cover afterwards; a window that does not
    // fight back stays under it.
    bool placed = cover && SetWindowPos(cover, HWND_TOPMOST, 0, 0, 0, 0,
                                        SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
    DWORD start = GetTickCount();
    int64_t overtakenAfter = -1;
    while (placed && GetTickCount() - start < timeoutMs) {
        PumpMessages();
        if (IsAbove(target, cover)) {
            overtakenAfter = GetTickCount() - start;
            break;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    }
    if (cover) DestroyWindow(cover);
    PumpMessages();
    JsonWriter json;
    json.BeginObject()
        .Field("placed", placed)
        .Field("overtaken_ms", overtakenAfter)
        .EndObject();
    return json.Text();
}

}  // namespace probe
