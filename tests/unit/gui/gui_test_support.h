// What the toolkit's tests share: a record of every emitted event, and a message pump
// that runs until a condition holds or a time-out passes.
#pragma once

#include <functional>
#include <vector>

#include "event/event.h"

namespace guitest {

struct SeenEvent {
    int id;
    rt::Object* source;
    int data;
    int mods;
    int x;
    int y;
    rt::Object* extra;
};

SeenEvent Snapshot(const ev::TEvent& event);

// Every event emitted since the last Clear, in order. Installs its hook on first use.
class EventRecord {
public:
    static EventRecord& Get();
    void Clear() { events_.clear(); }
    const std::vector<SeenEvent>& Events() const { return events_; }
    std::vector<SeenEvent> OfKind(int id) const;
    int Count(int id, rt::Object* source) const;
    // Runs for each event as it is emitted, before it is recorded; none by default.
    std::function<void(const SeenEvent&)> onEvent;

private:
    static rt::Object* Hook(int, rt::Object* data, rt::Object*);
    std::vector<SeenEvent> events_;
};

// The styles a window was asked for when it was made, before the system or the control
// adjusted them (a rich edit drops the scroll bar styles it does not need yet).
struct Creation {
    unsigned long style = 0;
    unsigned long exStyle = 0;
};
// False when the window was not made on this thread since InitFramework.
bool CreationOf(void* hwnd, Creation& creation);

// Hands on the thread's messages until done() holds; false when timeoutMs passed first.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);

// Hands on every message waiting now, without waiting for more.
void PumpWaiting();

// The top-level windows of this thread, hidden ones included (those that drivers make
// their devices and contexts on).
int ThreadWindowCount();

// Brings up the toolkit, the 2D module and the timers, once per test program.
void InitFramework();

}  // namespace guitest
