#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "applet.h"
#include "event/event_queue.h"
#include "event/hook.h"

namespace {

using Log = std::vector<std::string>;

// The chain of the hook for emitted events keeps every entry for the life of the process,
// so each recorder owns its log: entries of earlier tests write only to their own.
class RecordingApplet : public TApplet {
public:
    static const rt::TClass classInfo;
    int32_t OnEvent(ev::TEvent* event) override {
        received.push_back(event);
        log->push_back(name);
        return 7;
    }
    std::vector<ev::TEvent*> received;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::string name = "applet";
};
const rt::TClass RecordingApplet::classInfo{"RecordingApplet", &TApplet::classInfo};

// An applet class that brings its own eventhook.
class OwnHookApplet : public RecordingApplet {
public:
    static const rt::TClass classInfo;
    ev::HookFunction EventHookSlot() const override { return &OwnHook; }
    static rt::Object* OwnHook(int hookId, rt::Object* data, rt::Object* context) {
        auto* applet = rt::Downcast<OwnHookApplet>(context);
        applet->hookIds.push_back(hookId);
        return TApplet::eventhook(hookId, data, context);
    }
    std::vector<int> hookIds;
};
const rt::TClass OwnHookApplet::classInfo{"OwnHookApplet", &RecordingApplet::classInfo};

// An applet class that does not supply OnEvent.
class IncompleteApplet : public TApplet {
public:
    static const rt::TClass classInfo;
};
const rt::TClass IncompleteApplet::classInfo{"IncompleteApplet", &TApplet::classInfo};

// An entry of the chain that records what reaches it.
class Recorder : public rt::Object {
public:
    static const rt::TClass classInfo;
    static rt::Object* Hook(int, rt::Object* data, rt::Object* context) {
        auto* recorder = static_cast<Recorder*>(context);
        recorder->log->push_back(recorder->name);
        recorder->received.push_back(data);
        return data;
    }
    std::shared_ptr<Log> log;
    std::string name;
    std::vector<rt::Object*> received;
};
const rt::TClass Recorder::classInfo{"Recorder", &rt::Object::classInfo};

class AppletFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ev::InitEventModule();
        ev::InitEventQueue();
    }
};

TEST_F(AppletFrameTest, EventhookHandsTheEventToOnEventAndReturnsTheVeryData) {
    rt::Ref<RecordingApplet> applet = rt::Make<RecordingApplet>();
    rt::Ref<ev::TEvent> event = ev::CreateEvent(ev::TimerTick, nullptr, 1);
    EXPECT_EQ(TApplet::eventhook(ev::EmitEventHook(), event.get(), applet.get()), event.get());
    rt::Ref<rt::Object> notAnEvent = rt::Make<rt::Object>();
    EXPECT_EQ(TApplet::eventhook(ev::EmitEventHook(), notAnEvent.get(), applet.get()),
              notAnEvent.get());
    EXPECT_EQ(TApplet::eventhook(ev::EmitEventHook(), nullptr, applet.get()), nullptr);
    ASSERT_EQ(applet->received.size(), 3u);
    EXPECT_EQ(applet->received[0], event.get());
    EXPECT_EQ(applet->received[1], nullptr) << "data that is not an event reaches OnEvent as null";
    EXPECT_EQ(applet->received[2], nullptr);
}

TEST_F(AppletFrameTest, RunPutsTheAppletAheadOfTheEventQueueWhichGetsTheSameEvent) {
    rt::Ref<RecordingApplet> applet = rt::Make<RecordingApplet>();
    EXPECT_EQ(applet->Run(), 0);
    EXPECT_EQ(applet->RefCount(), 2) << "the hook entry holds the applet";
    while (ev::PollEvent()) {
    }
    rt::Ref<ev::TEvent> event = ev::CreateEvent(ev::GadgetPaint, nullptr);
    event->Emit();
    ASSERT_EQ(applet->received.size(), 1u);
    EXPECT_EQ(applet->received[0], event.get());
    EXPECT_EQ(ev::PollEvent().get(), event.get());
}

TEST_F(AppletFrameTest, RunTwiceDeliversEveryEventTwice) {
    rt::Ref<RecordingApplet> applet = rt::Make<RecordingApplet>();
    applet->Run();
    applet->Run();
    ev::EmitEvent(ev::MouseMove, nullptr);
    EXPECT_EQ(applet->received.size(), 2u);
}

TEST_F(AppletFrameTest, EntriesRunByPriorityAndLaterOnesAfterEqualPriority) {
    auto log = std::make_shared<Log>();
    rt::Ref<RecordingApplet> applet = rt::Make<RecordingApplet>();
    applet->log = log;
    applet->Run();
    rt::Ref<Recorder> later = rt::Make<Recorder>();
    later->log = log;
    later->name = "later at 0";
    ev::AddHook(ev::EmitEventHook(), &Recorder::Hook, later.get(), 0);
    rt::Ref<Recorder> higher = rt::Make<Recorder>();
    higher->log = log;
    higher->name = "later at 1";
    ev::AddHook(ev::EmitEventHook(), &Recorder::Hook, higher.get(), 1);
    rt::Ref<ev::TEvent> event = ev::CreateEvent(ev::WindowMove, nullptr);
    event->Emit();
    EXPECT_EQ(*log, (Log{"later at 1", "applet", "later at 0"}));
    ASSERT_EQ(later->received.size(), 1u);
    EXPECT_EQ(later->received[0], event.get()) << "the applet's entry passed the event on";
}

TEST_F(AppletFrameTest, RunPutsOnTheHookTheEventhookOfTheAppletsOwnClass) {
    rt::Ref<OwnHookApplet> applet = rt::Make<OwnHookApplet>();
    applet->Run();
    rt::Ref<ev::TEvent> event = ev::CreateEvent(ev::WindowActivate, nullptr);
    event->Emit();
    ASSERT_EQ(applet->hookIds.size(), 1u);
    EXPECT_EQ(applet->hookIds[0], ev::EmitEventHook())
        << "the first argument is the hook's identifier";
    EXPECT_NE(applet->hookIds[0], ev::WindowActivate) << "not the event's kind";
    ASSERT_EQ(applet->received.size(), 1u);
    EXPECT_EQ(applet->received[0], event.get());
}

TEST_F(AppletFrameTest, AnAppletWithoutOnEventEndsWithTheAbstractMethodError) {
    rt::Ref<IncompleteApplet> applet = rt::Make<IncompleteApplet>();
    rt::Ref<ev::TEvent> event = ev::CreateEvent(ev::TimerTick, nullptr);
    EXPECT_EXIT(TApplet::eventhook(ev::EmitEventHook(), event.get(), applet.get()),
                ::testing::ExitedWithCode(-1), "Attempt to call abstract method");
}

TEST_F(AppletFrameTest, TheEventQueueNobodyPollsKeepsOnlyTheNewestEvents) {
    while (ev::PollEvent()) {
    }
    rt::Ref<ev::TEvent> first = ev::CreateEvent(ev::TimerTick, nullptr, 0);
    first->Emit();
    rt::Ref<ev::TEvent> second = ev::CreateEvent(ev::TimerTick, nullptr, 1);
    second->Emit();
    for (size_t tick = 2; tick <= ev::kEventQueueCapacity; ++tick) {
        ev::EmitEvent(ev::TimerTick, nullptr, static_cast<int>(tick));
    }
    EXPECT_EQ(ev::QueuedEventCount(), ev::kEventQueueCapacity);
    EXPECT_EQ(first->RefCount(), 1) << "the oldest was dropped and released";
    EXPECT_EQ(ev::PollEvent().get(), second.get());
}

}  // namespace
