// How often the overlay, as Create builds it, repaints its canvas: on the real toolkit, 2D
// module and multimedia timer. A program of its own, since every tick of any running timer
// asks the applet for a repaint, and the other window tests leave theirs running.
#include <gtest/gtest.h>

#include <chrono>

#include "spinning_applet.h"

#include "app_state_for_tests.h"
#include "build_profile.h"
#include "gui_test_support.h"
#include "overlay_framework.h"
#include "scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Draw runs once for each repaint of the canvas.
class FrameCountingApplet : public TSpinningApplet {
public:
    int32_t Draw() override {
        ++frames;
        return TSpinningApplet::Draw();
    }
    int frames = 0;
};

TEST(RedrawRate, TheCanvasIsRepaintedAHundredTimesASecond) {
    StartOverlayFramework();
    ResetAppState();
    ScratchFolder folder;
    folder.WritePng(profile.pictureFiles[0], 64, 64);
    rt::Ref<FrameCountingApplet> applet = rt::Make<FrameCountingApplet>();
    ASSERT_EQ(applet->Create("Spinning Applet"), applet.get());

    // The first frames also set the drivers up; the count starts once frames flow.
    ASSERT_TRUE(guitest::PumpUntil([&] { return applet->frames >= 10; }, 20000))
        << "frames drawn in 20 s: " << applet->frames;
    const int framesBefore = applet->frames;
    const Clock::time_point start = Clock::now();
    guitest::PumpUntil([&] { return Clock::now() - start >= std::chrono::seconds(4); }, 20000);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double perSecond = (applet->frames - framesBefore) / seconds;

    // No present waits for a retrace on this display, so the timer alone sets the pace. Ticks
    // that the main thread cannot take in time merge, so a busy machine only lowers the rate:
    // the floor lies far below 100, yet above any slower timer (50 Hz and less). Nothing but
    // the timer asks for repaints here, so the ceiling, close above 100, catches a faster
    // timer and a second frame drawn for each tick.
    EXPECT_GT(perSecond, 60.0) << (applet->frames - framesBefore) << " frames in " << seconds << " s";
    EXPECT_LT(perSecond, 115.0) << (applet->frames - framesBefore) << " frames in " << seconds << " s";
}

}  // namespace
