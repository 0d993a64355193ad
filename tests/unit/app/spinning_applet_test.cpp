/*
 * Delivers events to a spinning applet whose window, canvas, key sink and user32 are fakes, and
 * checks what the applet calls and in which order. The fakes and the overridden Draw append to one
 * shared log, so a single comparison covers the order across objects. Closing events end the
 * process, so they are checked by exit status in a child process. The last tests use plain applets
 * to check construction, release order and what is inherited from TApplet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app_state_for_tests.h"
#include "fake_gadget.h"
#include "recording_user32.h"
#include "spinning_applet.h"

namespace {

using Log = std::vector<std::string>;

// Draw is a virtual operation of the applet; this one only says that it ran.
class DrawCountingApplet : public TSpinningApplet {
public:
    static const rt::TClass classInfo;
    int32_t Draw() override {
        log->push_back("Draw");
        return 0;
    }
    std::shared_ptr<Log> log;
};
const rt::TClass DrawCountingApplet::classInfo{"DrawCountingApplet", &TSpinningApplet::classInfo};

// Logs Stop without passing it on, while Delete still runs the base's clean-up after logging. A
// Stop during release would thus show up as an extra log entry.
class FakeTimer : public tmr::TTimer {
public:
    static const rt::TClass classInfo;
    void Stop() override { log->push_back("timer.Stop"); }
    int Delete() override {
        log->push_back("timer.Delete");
        return tmr::TTimer::Delete();
    }
    std::shared_ptr<Log> log;
};
const rt::TClass FakeTimer::classInfo{"FakeTimer", &tmr::TTimer::classInfo};

rt::Ref<FakeGadget> Gadget(const std::string& name, std::shared_ptr<Log> log) {
    rt::Ref<FakeGadget> gadget = rt::Make<FakeGadget>();
    gadget->name = name;
    gadget->log = std::move(log);
    return gadget;
}

class OnEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetAppState();
        // The recorder's own log becomes the common one, so raises through user32 fall into
        // sequence with gadget calls and draws.
        log = user32.calls;
        applet = rt::Make<DrawCountingApplet>();
        applet->log = log;
        rt::Ref<FakeGadget> window = Gadget("window", log);
        window->handle = reinterpret_cast<void*>(0x5150);
        applet->window = window;
        applet->canvas = Gadget("canvas", log);
        sink = Gadget("keySink", log);
        // The applet finds the key sink through this global, not through a field of its own; sink
        // holds a second reference to the same fake.
        keySink = sink;
    }
    void TearDown() override { ResetAppState(); }

    int Deliver(int id, rt::Object* source = nullptr) {
        // The reference CreateEvent returns lives until the end of the full expression, so the raw
        // pointer stays valid for the whole of OnEvent.
        return applet->OnEvent(ev::CreateEvent(id, source).get());
    }

    // The log writes the handle in decimal, 0x5150 as 20816. The -1 is HWND_TOPMOST; the flags 3
    // are SWP_NOSIZE and SWP_NOMOVE together, which make Win32 ignore the four zeros.
    const std::string raise = "SetWindowPos(" + std::to_string(0x5150) + ",-1,0,0,0,0,3)";
    // Declared before the log, applet and sink, so it is built before them and destroyed after
    // them.
    RecordingUser32 user32;
    std::shared_ptr<Log> log;
    rt::Ref<DrawCountingApplet> applet;
    rt::Ref<FakeGadget> sink;
};

TEST_F(OnEventTest, ANullEventDoesNothing) {
    EXPECT_EQ(applet->OnEvent(nullptr), 0);
    EXPECT_TRUE(log->empty());
}

TEST_F(OnEventTest, ATickAsksForARepaintThenRefocusesAndRaises) {
    // SetUp gives the applet no timer, so the source here is null. The log must hold no Draw: a
    // tick only asks for the repaint, and drawing waits for the paint event.
    EXPECT_EQ(Deliver(ev::TimerTick, applet->timer.get()), 0);
    EXPECT_EQ(*log, (Log{"canvas.Activate(13)", "keySink.Activate(0)", raise}));
}

TEST_F(OnEventTest, APaintOfTheCanvasDrawsBeforeRefocusAndRaise) {
    EXPECT_EQ(Deliver(ev::GadgetPaint, applet->canvas.get()), 0);
    EXPECT_EQ(*log, (Log{"Draw", "keySink.Activate(0)", raise}));
}

TEST_F(OnEventTest, APaintFromAnotherSourceDoesNotDraw) {
    rt::Ref<FakeGadget> otherCanvas = Gadget("other", log);
    Deliver(ev::GadgetPaint, otherCanvas.get());
    Deliver(ev::GadgetPaint, nullptr);
    EXPECT_EQ(*log, (Log{"keySink.Activate(0)", raise, "keySink.Activate(0)", raise}));
}

TEST_F(OnEventTest, EveryOtherEventOnlyRefocusesAndRaises) {
    // The braces turn each constant into an int, as the loop's list needs one common type.
    for (int id : {int{ev::MouseMove}, int{ev::MouseDown}, int{ev::WindowMove}, int{ev::WindowSize},
                   int{ev::WindowActivate}, int{ev::AppSuspend}, int{ev::AppResume},
                   int{ev::GadgetLostFocus}, int{ev::KeyDown}, 0x12345}) {
        log->clear();
        // The canvas is the source each time, which shows that a matching source alone does not
        // lead to a draw.
        Deliver(id, applet->canvas.get());
        EXPECT_EQ(*log, (Log{"keySink.Activate(0)", raise})) << "kind " << id;
    }
}

TEST_F(OnEventTest, CloseAndTerminateEndTheProgramWithStatusZeroAndNothingElse) {
    // Any focus call, raise or draw before the end would leave with status 3 instead.
    class Tripwire : public RecordingUser32 {
        int SetWindowPos(void*, intptr_t, int, int, int, int, uint32_t) override { std::_Exit(3); }
    };
    class TripwireGadget : public FakeGadget {
        int Activate(int) override { std::_Exit(3); }
    };
    class TripwireApplet : public TSpinningApplet {
        int32_t Draw() override { std::_Exit(3); }
    };
    for (int id : {int{ev::WindowClose}, int{ev::AppTerminate}}) {
        // The block runs in a child process, so the exit does not end the test run. Status 4 would
        // mean that OnEvent came back instead of ending the program.
        EXPECT_EXIT(
            {
                Tripwire tripwire;
                rt::Ref<TripwireApplet> ending = rt::Make<TripwireApplet>();
                ending->window = rt::Make<TripwireGadget>();
                ending->canvas = rt::Make<TripwireGadget>();
                keySink = rt::Make<TripwireGadget>();
                ending->OnEvent(ev::CreateEvent(id, ending->canvas.get()).get());
                std::_Exit(4);
            },
            ::testing::ExitedWithCode(0), "")
            << "kind " << id;
    }
}

TEST(SpinningApplet, NewLeavesTheFieldsAtNone) {
    rt::Ref<TSpinningApplet> applet = rt::Make<TSpinningApplet>();
    EXPECT_FALSE(applet->timer);
    EXPECT_FALSE(applet->window);
    EXPECT_FALSE(applet->canvas);
}

TEST(SpinningApplet, DeleteReleasesCanvasWindowAndTimerInThisOrderOnceEach) {
    auto log = std::make_shared<Log>();
    {
        // At the end of this block the local timer reference goes first, leaving the applet's as
        // the last one. Then the applet goes and releases its three fields, which is what fills
        // the log; the log itself is declared outside and outlives them.
        rt::Ref<TSpinningApplet> applet = rt::Make<TSpinningApplet>();
        applet->window = Gadget("window", log);
        applet->canvas = Gadget("canvas", log);
        rt::Ref<FakeTimer> timer = rt::Make<FakeTimer>();
        timer->log = log;
        applet->timer = timer;
    }
    EXPECT_EQ(*log, (Log{"canvas.Delete", "window.Delete", "timer.Delete"}))
        << "dropping the references stops no timer";
}

TEST(SpinningApplet, KeepsTheFrameOperationsOfTApplet) {
    rt::Ref<TSpinningApplet> applet = rt::Make<TSpinningApplet>();
    EXPECT_EQ(applet->EventHookSlot(), &TApplet::eventhook);
    EXPECT_EQ(rt::Downcast<TApplet>(applet.get()), applet.get());
}

}  // namespace
