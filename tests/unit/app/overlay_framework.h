// Brings up what the overlay runs on, in the order that start-up does, for the tests that
// build the overlay on the real toolkit, 2D module and timers.
#pragma once

#include "event/event_queue.h"
#include "graphics/image.h"
#include "graphics/draw2d.h"
#include "gui/gadget.h"
#include "runtime/runtime.h"
#include "timer/timer.h"

inline void StartOverlayFramework() {
    rt::InitRuntime();
    gui::InitGuiDriver();
    gfx::InitGraphicsModule();
    ev::InitEventQueue();
    tmr::InitTimers();
    gfx::AutoMidHandle(true);
}
