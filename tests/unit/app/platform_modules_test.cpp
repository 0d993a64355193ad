// The framework's module start: its order around the application entry, and running once.
#include <gtest/gtest.h>

#include "event/event_queue.h"
#include "event/hook.h"
#include "graphics/draw/driver_selection.h"
#include "runtime/runtime.h"
#include "system/system.h"
#include "timer/timer.h"

namespace {

struct SeenFromTheEntry {
    int calls = 0;
    bool runtimeUp = false;
    bool emitHookAllocated = false;
    bool eventQueueOnTheHook = true;
    bool graphicsDriverChosen = true;
} seen;

}  // namespace

// The module list calls the application entry after the runtime and the GUI driver and
// before every other module.
int sys::AppEntry() {
    ++seen.calls;
    seen.runtimeUp = rt::FindClass("Object") != nullptr;
    seen.emitHookAllocated = ev::EmitEventHook() != 0;
    ev::EmitEvent(ev::TimerTick, nullptr);
    seen.eventQueueOnTheHook = ev::QueuedEventCount() != 0;
    seen.graphicsDriverChosen = gfx::CurrentGraphicsDriverKind().has_value();
    return 0;
}

namespace {

TEST(InitModules, RunsTheEntryAfterRuntimeAndGuiDriverAndBeforeTheOtherModules) {
    sys::InitModules();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.runtimeUp);
    EXPECT_TRUE(seen.emitHookAllocated) << "the GUI driver brings up the event module";
    EXPECT_FALSE(seen.eventQueueOnTheHook);
    EXPECT_FALSE(seen.graphicsDriverChosen);
}

TEST(InitModules, LeavesEveryModuleReadyAndRunsOnce) {
    sys::InitModules();
    sys::InitModules();
    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(gfx::CurrentGraphicsDriverKind().has_value());
    while (ev::PollEvent()) {
    }
    ev::EmitEvent(ev::TimerTick, nullptr);
    EXPECT_EQ(ev::QueuedEventCount(), 1u) << "the event queue is on the hook";
    rt::Ref<tmr::TTimer> timer = tmr::CreateTimer(100.0f);
    ASSERT_TRUE(timer);
    timer->Stop();
}

}  // namespace
