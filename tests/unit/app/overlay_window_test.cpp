// Create and Draw on the real toolkit, 2D module and Win32 under the test display.
#include <gtest/gtest.h>

// Before windows.h, which defines HWND_TOPMOST as a macro.
#include "spinning_applet.h"

#include "app_state_for_tests.h"
#include "build_profile.h"
#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"
#include "key_filter.h"
#include "overlay_framework.h"
#include "scratch_folder.h"

#include <windows.h>

#include "gui_test_support.h"
#include "window_geometry.h"

namespace {

using guitest::HandleOf;
using guitest::PlaceInParent;

class OverlayWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StartOverlayFramework(); }
    void SetUp() override { ResetAppState(); }
    void TearDown() override {
        // The applet lives on in the hook for emitted events: leave it nothing to raise, so
        // that it cannot fight the next test's applet for the activation. Its window stays
        // (hiding or moving a window waits seconds for the X server) and so does its timer
        // (stopping one costs as much), with at most one tick waiting, which no test takes;
        // the frames are read from the graphics, not from the screen.
        if (applet) {
            applet->window = nullptr;
            applet->canvas = nullptr;
            applet->timer = nullptr;
        }
        ResetAppState();
    }

    void Build(int width = 512, int height = 512) {
        windowWidth = width;
        windowHeight = height;
        applet = rt::Make<TSpinningApplet>();
        ASSERT_EQ(applet->Create("Spinning Applet"), applet.get());
        ASSERT_TRUE(applet->window && applet->canvas && keySink);
    }

    // One frame, read back from the canvas's graphics.
    gfx::Pixmap Frame() {
        applet->Draw();
        return gfx::ReadGraphicsFrame();
    }

    static uint32_t Pixel(const gfx::Pixmap& frame, int x, int y) {
        const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
        return uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
    }

    static int LitPixels(const gfx::Pixmap& frame, int left, int top, int right, int bottom) {
        int lit = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) lit += Pixel(frame, x, y) != 0;
        }
        return lit;
    }

    ScratchFolder folder;
    rt::Ref<TSpinningApplet> applet;
};

// Frames drawn by each of the 2D module's drivers in turn.
class OverlayFrameTest : public OverlayWindowTest,
                         public ::testing::WithParamInterface<gfx::GraphicsDriverKind> {
protected:
    void SetUp() override {
        OverlayWindowTest::SetUp();
        ASSERT_TRUE(gfx::UseGraphicsDriver(GetParam()));
    }
};

constexpr uint32_t kGrey = 0xC8C8C8;  // what ScratchFolder::WritePng paints

// On a machine where Direct3D 9 can be created, and is chosen, but draws into no window
// (no 3D acceleration, some remote sessions); and where no driver does.
class OverlayDriverFallbackTest : public OverlayWindowTest {
protected:
    static constexpr gfx::GraphicsDriverKind kEveryDriver[] = {gfx::GraphicsDriverKind::Direct3D9,
                                                               gfx::GraphicsDriverKind::Direct3D7,
                                                               gfx::GraphicsDriverKind::OpenGL};
    void SetUp() override {
        OverlayWindowTest::SetUp();
        ASSERT_TRUE(gfx::UseGraphicsDriver(gfx::GraphicsDriverKind::Direct3D9));
    }
    void TearDown() override {
        for (gfx::GraphicsDriverKind kind : kEveryDriver) gfx::FailAttachThrough(kind, false);
        OverlayWindowTest::TearDown();
    }
};

TEST_F(OverlayWindowTest, CreateBuildsTheLayeredWindowWithCanvasAndKeySink) {
    folder.WritePng(profile.pictureFiles[0], 40, 30);
    Build();
    ASSERT_TRUE(picture) << "the first picture is loaded";
    EXPECT_EQ(picture->width, 40);
    EXPECT_FLOAT_EQ(picture->handleX, 20.0f);

    HWND window = HandleOf(applet->window.get());
    wchar_t title[128] = {};
    GetWindowTextW(window, title, 128);
    const std::string expectedTitle = profile.windowTitle;
    EXPECT_EQ(std::wstring(title), std::wstring(expectedTitle.begin(), expectedTitle.end()));
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, 40);
    EXPECT_EQ(origin.y, 40);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 512);
    EXPECT_EQ(client.bottom, 512);
    EXPECT_TRUE(IsWindowVisible(window));

    const RECT canvas = PlaceInParent(HandleOf(applet->canvas.get()));
    EXPECT_EQ(canvas.left, 0);
    EXPECT_EQ(canvas.top, 0);
    EXPECT_EQ(canvas.right, 512);
    EXPECT_EQ(canvas.bottom, 512);
    const RECT sink = PlaceInParent(HandleOf(keySink.get()));
    EXPECT_EQ(sink.left, 0);
    EXPECT_EQ(sink.top, 24);
    EXPECT_EQ(sink.right, 512);
    EXPECT_EQ(sink.bottom, 512);
    EXPECT_EQ(GetFocus(), HandleOf(keySink.get()));
    EXPECT_EQ(keySink->eventfilter, &KeyFilter);

    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_LAYERED);
    EXPECT_FALSE(exStyle & WS_EX_TOPMOST) << "topmost only from the first event on";
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    EXPECT_EQ(key, 0x000000FFu);
    EXPECT_EQ(alpha, 128);
    EXPECT_TRUE(applet->timer) << "the redraw timer runs";
}

TEST_F(OverlayWindowTest, AfterCreateEveryEmittedEventReachesTheAppletWhichRaisesTheWindow) {
    Build();
    HWND window = HandleOf(applet->window.get());
    const int held = applet->RefCount();
    ev::EmitEvent(ev::MouseMove, applet->canvas.get());
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetFocus(), HandleOf(keySink.get()));
    EXPECT_EQ(held, 2) << "ours and the hook entry's";
}

TEST_F(OverlayWindowTest, CreateKeepsAPictureAlreadyHeld) {
    folder.WritePng(profile.pictureFiles[0], 40, 30);
    folder.WritePng(profile.pictureFiles[4], 6, 6);
    // Built by hand: windows.h makes a macro of ev::CreateEvent's name.
    rt::Ref<ev::TEvent> digitFive = rt::Make<ev::TEvent>();
    digitFive->id = ev::KeyDown;
    digitFive->data = '5';
    KeyFilter(digitFive.get(), nullptr);
    gfx::TImage* held = picture.get();
    Build();
    EXPECT_EQ(picture.get(), held);
}

TEST_P(OverlayFrameTest, AMissingFirstPictureLeavesNoneAndFramesStillClear) {
    Build();
    EXPECT_FALSE(picture);
    const gfx::Pixmap frame = Frame();
    ASSERT_EQ(frame.width, 512);
    EXPECT_EQ(LitPixels(frame, 100, 100, 412, 412), 0);
    EXPECT_EQ(LitPixels(frame, 20, 20, 20 + 8 * 12, 36) > 0, !kChartBuild)
        << "the status line still shows where the build has one";
}

TEST_P(OverlayFrameTest, ThePictureIsCentredOnTheGraphicsHalvedWithoutRemainder) {
    folder.WritePng(profile.pictureFiles[0], 10, 10);
    Build(513, 401);
    const gfx::Pixmap frame = Frame();
    ASSERT_EQ(frame.width, 513);
    ASSERT_EQ(frame.height, 401);
    // Handle 5, 5 on 256, 200: the picture covers 251..260 by 195..204.
    EXPECT_EQ(Pixel(frame, 251, 195), kGrey);
    EXPECT_EQ(Pixel(frame, 260, 204), kGrey);
    EXPECT_EQ(Pixel(frame, 250, 195), 0u);
    EXPECT_EQ(Pixel(frame, 261, 204), 0u);
    EXPECT_EQ(Pixel(frame, 256, 205), 0u);
}

TEST_P(OverlayFrameTest, TheAngleTurnsThePictureOnlyWhereTheBuildHasRotation) {
    folder.WritePng(profile.pictureFiles[0], 60, 10);
    Build();
    angle = 90;
    const gfx::Pixmap frame = Frame();
    const bool turned = Pixel(frame, 256, 256 + 25) == kGrey && Pixel(frame, 256 + 25, 256) == 0;
    const bool upright = Pixel(frame, 256 + 25, 256) == kGrey && Pixel(frame, 256, 256 + 25) == 0;
    EXPECT_EQ(turned, !kChartBuild);
    EXPECT_EQ(upright, kChartBuild);
}

TEST_P(OverlayFrameTest, TheStatusLineStaysUprightAtTwentyTwenty) {
    folder.WritePng(profile.pictureFiles[0], 4, 4);
    Build();
    angle = 45;
    const gfx::Pixmap frame = Frame();
    // "deg=45 step=1" is 13 cells of 8 by 16 from 20, 20; nothing lit above or left of it.
    EXPECT_EQ(LitPixels(frame, 20, 20, 20 + 8 * 13, 36) > 0, !kChartBuild);
    EXPECT_EQ(LitPixels(frame, 0, 0, 512, 20), 0);
    EXPECT_EQ(LitPixels(frame, 0, 0, 20, 100), 0);
    EXPECT_EQ(LitPixels(frame, 20 + 8 * 13, 20, 200, 36), 0) << "no character past the 13th";
}

TEST_F(OverlayDriverFallbackTest, WhereDirect3D9CannotAttachTheFrameShowsThePictureThroughTheNext) {
    folder.WritePng(profile.pictureFiles[0], 10, 10);
    gfx::FailAttachThrough(gfx::GraphicsDriverKind::Direct3D9, true);
    Build(513, 401);
    EXPECT_EQ(gfx::DriverKindOf(gui::CanvasGraphics(applet->canvas.get())),
              gfx::GraphicsDriverKind::Direct3D7);
    const gfx::Pixmap frame = Frame();
    ASSERT_EQ(frame.width, 513);
    ASSERT_EQ(frame.height, 401);
    EXPECT_EQ(Pixel(frame, 251, 195), kGrey);
    EXPECT_EQ(Pixel(frame, 260, 204), kGrey);
    EXPECT_EQ(LitPixels(frame, 0, 100, 250, 401), 0);
}

TEST_F(OverlayDriverFallbackTest, WhereNoDriverCanAttachTheWindowStandsWithoutGraphicsOnly) {
    folder.WritePng(profile.pictureFiles[0], 10, 10);
    for (gfx::GraphicsDriverKind kind : kEveryDriver) gfx::FailAttachThrough(kind, true);
    const int before = guitest::ThreadWindowCount();
    Build();
    EXPECT_EQ(gui::CanvasGraphics(applet->canvas.get()), nullptr);
    EXPECT_EQ(guitest::ThreadWindowCount() - before, 1) << "the overlay's own window only";
    EXPECT_TRUE(Frame().rgba.empty());
    EXPECT_TRUE(IsWindowVisible(HandleOf(applet->window.get())));
}

INSTANTIATE_TEST_SUITE_P(EveryDriver, OverlayFrameTest,
                         ::testing::Values(gfx::GraphicsDriverKind::Direct3D9,
                                           gfx::GraphicsDriverKind::Direct3D7,
                                           gfx::GraphicsDriverKind::OpenGL));

}  // namespace
