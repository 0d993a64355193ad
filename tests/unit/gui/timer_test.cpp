/*
 * Starts real timers and checks the tick events they emit on the main thread: numbering, pace,
 * limits, and delivery while the thread is busy or inside a system loop. Ticks are seen through
 * the shared event record, which the fixture clears, and they arrive only while messages are
 * handed on. Each timer made through Start is kept in a list so that it can be stopped after the
 * test.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "gui_test_support.h"
#include "timer/timer.h"

namespace {

using guitest::EventRecord;
using guitest::PumpUntil;

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::InitFramework();
        EventRecord::Get().Clear();
    }

    void TearDown() override {
        // Stops timers even after a failed assertion, so they neither tick into the next test nor
        // use up its share of the limit. Entries can be null, from a refused start or a test that
        // dropped one.
        for (auto& timer : started) {
            if (timer) timer->Stop();
        }
    }

    rt::Ref<tmr::TTimer> Start(float hertz, ev::TEvent* event = nullptr) {
        rt::Ref<tmr::TTimer> timer = tmr::CreateTimer(hertz, event);
        started.push_back(timer);
        return timer;
    }

    static int TicksOf(tmr::TTimer* timer) {
        return EventRecord::Get().Count(ev::TimerTick, timer);
    }

    std::vector<rt::Ref<tmr::TTimer>> started;
};

TEST_F(TimerTest, FirstTickCountsOneWithTheTimerAsSource) {
    rt::Ref<tmr::TTimer> timer = Start(100.0f);
    ASSERT_TRUE(timer);
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(timer.get()) >= 3; }));
    const auto ticks = EventRecord::Get().OfKind(ev::TimerTick);
    EXPECT_EQ(ticks[0].source, timer.get());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ticks[i].data, static_cast<int>(i + 1));
    // Nothing is pumped between the wait and this line, so the recorded count stands still.
    EXPECT_EQ(timer->ticks, TicksOf(timer.get()));
}

TEST_F(TimerTest, TicksFollowAboutEveryTenMilliseconds) {
    rt::Ref<tmr::TTimer> timer = Start(100.0f);
    // Waits for the first tick so that start-up time is not measured. From tick 1 to tick 51 there
    // are 50 periods, about 500 ms at 100 Hz, hence the division by 50.
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(timer.get()) >= 1; }));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(timer.get()) >= 51; }));
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    const double average = taken.count() / 50.0;
    // Never faster than the period; a busy machine may make it slower, not much.
    EXPECT_GE(average, 8.0);
    EXPECT_LE(average, 30.0);
}

TEST_F(TimerTest, TimerWithAnEventEmitsThatEvent) {
    // Made by hand: windows.h turns CreateEvent into a name of its own.
    rt::Ref<ev::TEvent> own = rt::Make<ev::TEvent>();
    own->id = 0x7777;
    own->data = 42;
    rt::Ref<tmr::TTimer> timer = Start(100.0f, own.get());
    ASSERT_TRUE(timer);
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().OfKind(0x7777).size() >= 2; }));
    // The timer's own event replaces the usual tick event and is not sent beside it.
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::TimerTick).empty());
    EXPECT_EQ(EventRecord::Get().OfKind(0x7777)[0].data, 42);
    EXPECT_GE(timer->ticks, 2);
}

TEST_F(TimerTest, AtMostSixteenRunAtOnce) {
    for (int i = 0; i < tmr::kMaxTimers; ++i) ASSERT_TRUE(Start(1.0f)) << i;
    EXPECT_FALSE(Start(1.0f));
    // Stopping one timer must free its place for the next start.
    started.front()->Stop();
    started.front() = nullptr;
    EXPECT_TRUE(Start(1.0f));
}

TEST_F(TimerTest, RatesThatGiveNoWholePeriodStartNothing) {
    // 2000 Hz would be half a millisecond, and 1e-9 Hz a period of 10^12 ms, more than 32 bits
    // hold.
    for (float hertz : {0.0f, -100.0f, 2000.0f, std::nanf(""), 1e-9f}) {
        EXPECT_FALSE(Start(hertz)) << hertz;
    }
}

TEST_F(TimerTest, ABusyMainThreadFindsAtMostOneTickWaiting) {
    rt::Ref<tmr::TTimer> timer = Start(100.0f);
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(timer.get()) >= 1; }));
    // A frame that takes twenty periods.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EventRecord::Get().Clear();
    guitest::PumpWaiting();
    EXPECT_GE(TicksOf(timer.get()), 1);
    // One tick may be waiting and another may fall due while the messages are handed on.
    EXPECT_LE(TicksOf(timer.get()), 2);
}

// The message box runs Windows' own modal loop on this thread; ticks must still come.
TEST_F(TimerTest, TicksArriveInsideAModalLoopOfTheSystem) {
    constexpr wchar_t kTitle[] = L"Modal loop under test";
    std::atomic<int> ticksInside{0};
    auto closeBox = [&] {
        if (HWND box = FindWindowW(nullptr, kTitle)) PostMessageW(box, WM_COMMAND, IDOK, 0);
    };
    // Runs on this thread from within MessageBoxW. It counts only ticks that come while the box
    // exists, and the exact test for 3 posts the close request once.
    EventRecord::Get().onEvent = [&](const guitest::SeenEvent& e) {
        if (e.id != ev::TimerTick || !FindWindowW(nullptr, kTitle)) return;
        if (++ticksInside == 3) closeBox();
    };
    rt::Ref<tmr::TTimer> timer = Start(100.0f);
    ASSERT_TRUE(timer);
    // Should no tick come, this closes the box after a while, and the count tells.
    std::thread rescue([&, done = std::chrono::steady_clock::now() + std::chrono::seconds(5)] {
        while (std::chrono::steady_clock::now() < done && ticksInside < 3) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        closeBox();
    });
    MessageBoxW(nullptr, L"Ticks go on", kTitle, MB_OK);
    rescue.join();
    // The callback refers to locals of this test, so it must be gone before they are.
    EventRecord::Get().onEvent = nullptr;
    EXPECT_GE(ticksInside, 3);
}

TEST_F(TimerTest, AStoppedTimerTicksNoMore) {
    rt::Ref<tmr::TTimer> stopped = Start(100.0f);
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(stopped.get()) >= 1; }));
    stopped->Stop();
    EventRecord::Get().Clear();
    // A second timer measures the time: in its ten ticks, about 100 ms, a running timer would have
    // ticked too.
    rt::Ref<tmr::TTimer> clock = Start(100.0f);
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(clock.get()) >= 10; }));
    EXPECT_EQ(TicksOf(stopped.get()), 0);
}

}  // namespace
