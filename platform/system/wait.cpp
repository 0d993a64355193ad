// The wait for system events of the main loop.
#include <windows.h>

#include "event/event.h"
#include "system/system.h"

namespace sys {

namespace {

bool waiting = false;

bool IsTabStopChild(HWND hwnd) {
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    return (style & WS_CHILD) && (style & WS_TABSTOP);
}

// Dialog keys (Tab, Enter, Escape) for a tab-stop control go to the nearest ancestor that
// hosts it; true when that ancestor took the message.
bool TakenAsDialogKey(MSG& message) {
    if (!message.hwnd || !IsTabStopChild(message.hwnd)) return false;
    HWND host = GetParent(message.hwnd);
    while (host && IsTabStopChild(host)) host = GetParent(host);
    return host && IsDialogMessageA(host, &message);
}

}  // namespace

int WaitSystem() {
    // Called from inside an event handler: the outer wait hands on whatever comes next.
    if (waiting) return 0;
    waiting = true;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, 0xFF);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // The thread asked to quit: the framework's request that the application end.
        if (message.message == WM_QUIT) {
            ev::EmitEvent(ev::AppTerminate, nullptr);
            continue;
        }
        if (TakenAsDialogKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    waiting = false;
    return 0;
}

}  // namespace sys
