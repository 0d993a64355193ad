// Framework timers: a system timer thread posts each tick to the main thread, where it
// is emitted as a TimerTick.
#pragma once

#include "event/event.h"
#include "runtime/object.h"

namespace tmr {

constexpr int kMaxTimers = 16;

class TTimer : public rt::Object {
public:
    static const rt::TClass classInfo;

    int ticks = 0;
    rt::Ref<ev::TEvent> event;

    // Runs on the main thread for each tick: counts it and emits TimerTick with the
    // timer as source and the count as data (or the timer's own event, when it has one).
    int Fire();
    virtual void Stop() = 0;
};

// A running timer at the given rate in hertz, or none when it cannot be started.
rt::Ref<TTimer> CreateTimer(float hertz, ev::TEvent* event = nullptr);

void InitTimers();

}  // namespace tmr
