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
    HWND cover = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kCoverClass, L"Probe cover", WS_POPUP | WS_VISIBLE,
                                 rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    bool coveredAtFirst = cover && IsAbove(cover, target);
    DWORD start = GetTickCount();
    int64_t overtakenAfter = -1;
    while (cover && GetTickCount() - start < timeoutMs) {
        PumpMessages();
        if (IsAbove(target, cover)) {
            overtakenAfter = GetTickCount() - start;
            break;
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
    }
    if (cover) DestroyWindow(cover);
    PumpMessages();
    JsonWriter json;
    json.BeginObject()
        .Field("created", cover != nullptr)
        .Field("covered", coveredAtFirst)
        .Field("overtaken_ms", overtakenAfter)
        .EndObject();
    return json.Text();
}

}  // namespace probe
