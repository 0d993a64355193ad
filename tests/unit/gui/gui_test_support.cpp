/*
 * Keeps two stores that live for the whole process, a log of emitted events and a map of the
 * styles windows were created with, and hands on the thread's messages for tests that must wait.
 * InitFramework sets the creation hook before it starts the toolkit, so the toolkit's own windows
 * are caught too. A test then clears the log, causes something and pumps until the log shows it.
 */
#include "gui_test_support.h"

#include <windows.h>

#include <map>

#include "event/hook.h"
#include "graphics/draw2d.h"
#include "gui/gadget.h"
#include "timer/timer.h"

namespace guitest {

EventRecord& EventRecord::Get() {
    // Made on first use and not deleted, so the hook can still reach the record while other
    // statics are destroyed at exit.
    static EventRecord* record = [] {
        auto* made = new EventRecord;
        ev::InitEventModule();
        ev::AddHook(ev::EmitEventHook(), &EventRecord::Hook, nullptr, 1000);
        return made;
    }();
    return *record;
}

SeenEvent Snapshot(const ev::TEvent& event) {
    // The copy holds bare pointers and keeps no object alive: compare them, but do not follow them
    // later.
    return SeenEvent{event.id, event.source.get(), event.data,       event.mods,
                     event.x,  event.y,            event.extra.get()};
}

rt::Object* EventRecord::Hook(int, rt::Object* data, rt::Object*) {
    if (auto* event = rt::Downcast<ev::TEvent>(data)) {
        const SeenEvent seen = Snapshot(*event);
        EventRecord& record = Get();
        if (record.onEvent) record.onEvent(seen);
        record.events_.push_back(seen);
    }
    return data;
}

std::vector<SeenEvent> EventRecord::OfKind(int id) const {
    std::vector<SeenEvent> found;
    for (const SeenEvent& e : events_) {
        if (e.id == id) found.push_back(e);
    }
    return found;
}

int EventRecord::Count(int id, rt::Object* source) const {
    int count = 0;
    for (const SeenEvent& e : events_) {
        if (e.id == id && e.source == source) ++count;
    }
    return count;
}

void PumpWaiting() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    for (;;) {
        PumpWaiting();
        if (done()) return true;
        // done() was tried after the last pump, so a condition met just at the deadline still
        // counts. Below this check now < deadline holds, and the unsigned difference cannot wrap.
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(deadline - now),
                                  QS_ALLINPUT);
    }
}

int ThreadWindowCount() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND, LPARAM counter) {
            ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

namespace {

std::map<HWND, Creation>& Creations() {
    static std::map<HWND, Creation> creations;
    return creations;
}

LRESULT CALLBACK RecordCreation(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lparam)->lpcs;
        // Assignment replaces the entry when Windows gives an old handle value to a new window.
        Creations()[reinterpret_cast<HWND>(wparam)] =
            Creation{static_cast<unsigned long>(create->style), create->dwExStyle};
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

bool CreationOf(void* hwnd, Creation& creation) {
    auto found = Creations().find(static_cast<HWND>(hwnd));
    if (found == Creations().end()) return false;
    creation = found->second;
    return true;
}

void InitFramework() {
    // A static, so later calls do not hook the thread a second time.
    static const HHOOK creationHook =
        SetWindowsHookExW(WH_CBT, RecordCreation, nullptr, GetCurrentThreadId());
    (void)creationHook;
    gui::InitGuiDriver();
    gfx::InitGraphicsModule();
    tmr::InitTimers();
    EventRecord::Get();
}

}  // namespace guitest
