#include <gtest/gtest.h>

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
    EXPECT_EQ(timer->ticks, TicksOf(timer.get()));
}

TEST_F(TimerTest, TicksFollowAboutEveryTenMilliseconds) {
    rt::Ref<tmr::TTimer> timer = Start(100.0f);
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
    rt::Ref<ev::TEvent> own = ev::CreateEvent(0x7777, nullptr, 42);
    rt::Ref<tmr::TTimer> timer = Start(100.0f, own.get());
    ASSERT_TRUE(timer);
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().OfKind(0x7777).size() >= 2; }));
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::TimerTick).empty());
    EXPECT_EQ(EventRecord::Get().OfKind(0x7777)[0].data, 42);
    EXPECT_GE(timer->ticks, 2);
}

TEST_F(TimerTest, AtMostSixteenRunAtOnce) {
    for (int i = 0; i < tmr::kMaxTimers; ++i) ASSERT_TRUE(Start(1.0f)) << i;
    EXPECT_FALSE(Start(1.0f));
    started.front()->Stop();
    started.front() = nullptr;
    EXPECT_TRUE(Start(1.0f));
}

TEST_F(TimerTest, RatesThatGiveNoWholePeriodStartNothing) {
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
    EXPECT_LE(TicksOf(timer.get()), 2);
}

TEST_F(TimerTest, AStoppedTimerTicksNoMore) {
    rt::Ref<tmr::TTimer> stopped = Start(100.0f);
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(stopped.get()) >= 1; }));
    stopped->Stop();
    EventRecord::Get().Clear();
    rt::Ref<tmr::TTimer> clock = Start(100.0f);
    ASSERT_TRUE(PumpUntil([&] { return TicksOf(clock.get()) >= 10; }));
    EXPECT_EQ(TicksOf(stopped.get()), 0);
}

}  // namespace
