// Timers on Windows' multimedia timer. Its callback runs on a system thread and only
// posts to a hidden message window of the main thread, so that any message loop there,
// Windows' own modal move and size loop included, turns the tick into an event.
#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <atomic>
#include <cmath>

#include "event/hook.h"
#include "timer/timer.h"

namespace tmr {

namespace {

constexpr wchar_t kTickWindowClass[] = L"OverlayTimerTicks";
constexpr UINT kTickMessage = WM_APP + 1;

class Win32Timer;

// One place per running timer. The callback names its place and the place's generation,
// so that a tick still queued when its timer stops cannot reach a later one.
struct TimerSlot {
    Win32Timer* timer = nullptr;
    UINT generation = 0;
    // Set by the callback when it posts, cleared on the main thread before the tick is
    // fired: at most one tick waits per timer, however long a frame takes.
    std::atomic<bool> pending{false};
};

std::array<TimerSlot, kMaxTimers> slots;
HWND tickWindow = nullptr;

class Win32Timer : public TTimer {
public:
    explicit Win32Timer(int slot) : slot_(slot) {}

    void Stop() override {
        if (timerId_ == 0) return;
        timeKillEvent(timerId_);
        timerId_ = 0;
        slots[slot_].timer = nullptr;
        ++slots[slot_].generation;
        // The running timer's reference to itself, taken when it started.
        Release();
    }

    void SetTimerId(UINT timerId) { timerId_ = timerId; }

private:
    int slot_;
    UINT timerId_ = 0;
};

DWORD_PTR Cookie(int slot, UINT generation) {
    return (static_cast<DWORD_PTR>(generation) << 8) | static_cast<DWORD_PTR>(slot);
}

void CALLBACK TimerCallback(UINT, UINT, DWORD_PTR cookie, DWORD_PTR, DWORD_PTR) {
    const int slot = static_cast<int>(cookie & 0xFF);
    if (slots[slot].pending.exchange(true)) return;
    PostMessageW(tickWindow, kTickMessage, static_cast<WPARAM>(slot),
                 static_cast<LPARAM>(cookie >> 8));
}

LRESULT CALLBACK TickWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message != kTickMessage || wparam >= kMaxTimers) {
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    TimerSlot& slot = slots[wparam];
    slot.pending.store(false);
    if (slot.timer && slot.generation == static_cast<UINT>(lparam)) slot.timer->Fire();
    return 0;
}

int FreeSlot() {
    for (int i = 0; i < kMaxTimers; ++i) {
        if (!slots[i].timer) return i;
    }
    return -1;
}

}  // namespace

rt::Ref<TTimer> CreateTimer(float hertz, ev::TEvent* event) {
    if (!tickWindow || !(hertz > 0.0f)) return nullptr;
    const double period = std::trunc(1000.0 / hertz);
    // Beyond these the multimedia timer refuses anyway; checking first keeps the
    // conversion to whole milliseconds defined.
    if (period < 1.0 || period > 1000000.0) return nullptr;
    const int slot = FreeSlot();
    if (slot < 0) return nullptr;

    rt::Ref<Win32Timer> timer = rt::Make<Win32Timer>(slot);
    timer->event = event;
    slots[slot].pending.store(false);
    slots[slot].timer = timer.get();
    const UINT timerId = timeSetEvent(static_cast<UINT>(period), 0, TimerCallback,
                                      Cookie(slot, slots[slot].generation),
                                      TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
    if (timerId == 0) {
        slots[slot].timer = nullptr;
        return nullptr;
    }
    timer->SetTimerId(timerId);
    // A running timer keeps itself alive until it is stopped.
    timer->Retain();
    return timer;
}

void InitTimers() {
    if (tickWindow) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = TickWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kTickWindowClass;
    if (!RegisterClassExW(&windowClass)) return;
    tickWindow = CreateWindowExW(0, kTickWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
}

}  // namespace tmr
