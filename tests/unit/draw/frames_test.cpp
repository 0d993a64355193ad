// What the module asks of a driver from frame to frame: a frame is drawn when it is
// presented; one that is the same as the frame the window shows is neither drawn nor
// presented again, and every change, a damaged window or a frame that did not reach the
// window is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "draw_test_support.h"
#include "graphics/draw2d.h"
#include "recording_driver.h"

namespace {

using drawtest::DriverCall;

constexpr int kWidth = 320, kHeight = 240;

// What the overlay's frame is made of, and what can change in it.
struct Scene {
    gfx::TImage* picture = nullptr;
    float angle = 30;
    float x = 160, y = 120;
    int blend = gfx::AlphaBlend;
    int viewportWidth = kWidth;
    float virtualWidth = kWidth;
    std::string status = "deg=30 step=1";
};

void DrawScene(gfx::TGraphics* graphics, const Scene& scene) {
    gfx::SetGraphics(graphics);
    gfx::SetVirtualResolution(scene.virtualWidth, kHeight);
    gfx::SetViewport(0, 0, scene.viewportWidth, kHeight);
    gfx::SetBlend(scene.blend);
    gfx::SetRotation(scene.angle);
    gfx::Cls();
    gfx::DrawPicture(scene.picture, scene.x, scene.y);
    gfx::SetRotation(0);
    gfx::DrawString(scene.status, 20, 20);
    gfx::Flip(-1);
}

rt::Ref<gfx::TImage> Picture() {
    auto picture = drawtest::PatternPicture(40, 30, gfx::MaskedPicture | gfx::FilteredPicture);
    picture->handleX = 20;
    picture->handleY = 15;
    return picture;
}

class FramesTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        graphics_ = gfx::AttachGraphics(window_.Child(), 0);
        ASSERT_TRUE(graphics_);
        scene_.picture = picture_.get();
    }
    void TearDown() override { gfx::SetGraphics(nullptr); }

    // Each frame ends where the window is reached: presented by the device, or copied out
    // for GDI in a layered window.
    int Presents() const {
        return driver_.Count(Layered() ? DriverCall::CopiedOut : DriverCall::Presented);
    }
    static bool Layered() { return GetParam(); }

    drawtest::RecordingDriver driver_;
    drawtest::TestWindow window_{kWidth, kHeight, Layered(), drawtest::Visibility::Hidden};
    rt::Ref<gfx::TGraphics> graphics_;
    rt::Ref<gfx::TImage> picture_ = Picture();
    Scene scene_;
};

TEST_P(FramesTest, TheFrameIsDrawnWhenPresentedAndAnUnchangedOneNeverAgain) {
    gfx::SetGraphics(graphics_.get());
    gfx::Cls();
    gfx::DrawPicture(picture_.get(), 160, 120);
    EXPECT_TRUE(driver_.Calls().empty()) << "nothing drawn before the frame is presented";
    gfx::Flip(-1);
    ASSERT_EQ(driver_.Calls().size(), 4u);
    EXPECT_EQ(driver_.Calls()[0].kind, DriverCall::MadeCurrent);
    EXPECT_EQ(driver_.Calls()[0].throughGdi, Layered());
    EXPECT_EQ(driver_.Calls()[1].kind, DriverCall::Cleared);
    EXPECT_EQ(driver_.Calls()[2].kind, DriverCall::Filled);
    EXPECT_EQ(Presents(), 1);

    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    const int fills = driver_.Count(DriverCall::Filled);
    EXPECT_EQ(fills, 1 + int(scene_.status.size()));
    EXPECT_EQ(Presents(), 1);
    driver_.Forget();
    for (int i = 0; i < 5; ++i) DrawScene(graphics_.get(), scene_);
    EXPECT_TRUE(driver_.Calls().empty()) << driver_.Calls().size() << " calls for unchanged frames";
}

TEST_P(FramesTest, EveryChangeIsDrawnAndPresentedOnTheNextFrame) {
    auto copy = Picture();
    struct Case {
        const char* what;
        std::function<void(Scene&)> change;
    };
    const Case cases[] = {
        {"the angle", [](Scene& s) { s.angle = 31; }},
        {"the place", [](Scene& s) { s.x += 1; }},
        {"the blend mode", [](Scene& s) { s.blend = gfx::MaskBlend; }},
        {"a viewport that cuts the picture", [](Scene& s) { s.viewportWidth = 170; }},
        {"the virtual resolution", [](Scene& s) { s.virtualWidth = kWidth / 2; }},
        {"the status line", [](Scene& s) { s.status = "deg=31 step=1"; }},
        {"a picture of the same pixels", [&](Scene& s) { s.picture = copy.get(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene changed = scene_;
        c.change(changed);
        DrawScene(graphics_.get(), scene_);
        driver_.Forget();
        DrawScene(graphics_.get(), changed);
        EXPECT_GT(driver_.Count(DriverCall::Filled), 0);
        EXPECT_EQ(Presents(), 1);
        driver_.Forget();
        DrawScene(graphics_.get(), changed);
        EXPECT_TRUE(driver_.Calls().empty()) << "the changed frame, unchanged since";
    }
}

TEST_P(FramesTest, APictureLoadedAgainIsANewPictureEvenAtTheAddressOfTheOld) {
    DrawScene(graphics_.get(), scene_);
    const gfx::TImage* address = picture_.get();
    picture_ = nullptr;
    // The heap hands a block just freed to the next request of its size.
    picture_ = Picture();
    ASSERT_EQ(picture_.get(), address) << "the test needs the old picture's address";
    scene_.picture = picture_.get();
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    const auto fills = driver_.Fills();
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].picture, picture_->serial);
    EXPECT_EQ(Presents(), 1);
}

TEST_P(FramesTest, AResizedWindowGetsTheFrameAtItsNewSize) {
    DrawScene(graphics_.get(), scene_);
    window_.ResizeChild(kWidth + 10, kHeight);
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    ASSERT_FALSE(driver_.Calls().empty());
    EXPECT_EQ(driver_.Calls()[0].kind, DriverCall::MadeCurrent);
    EXPECT_EQ(driver_.Calls()[0].width, kWidth + 10);
    EXPECT_EQ(Presents(), 1);
    window_.ResizeChild(kWidth, kHeight);
}

TEST_P(FramesTest, ADamagedWindowGetsTheSameFrameOnceMore) {
    DrawScene(graphics_.get(), scene_);
    gfx::MarkGraphicsDamaged(graphics_.get());
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    EXPECT_EQ(driver_.Count(DriverCall::Filled), 1 + int(scene_.status.size()));
    EXPECT_EQ(Presents(), 1);
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    EXPECT_TRUE(driver_.Calls().empty());
}

TEST_P(FramesTest, AFrameThatDidNotReachTheWindowIsPresentedAgain) {
    driver_.Log().presentsFail = true;
    DrawScene(graphics_.get(), scene_);
    driver_.Log().presentsFail = false;
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    EXPECT_EQ(Presents(), 1);
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    EXPECT_TRUE(driver_.Calls().empty());
}

TEST_P(FramesTest, AFrameThatDoesNotBeginWithAClearIsAlwaysDrawn) {
    // It draws over whatever the surface held, so the same calls do not give the same pixels.
    for (int i = 0; i < 3; ++i) {
        driver_.Forget();
        gfx::SetGraphics(graphics_.get());
        gfx::DrawPicture(picture_.get(), 50, 50);
        gfx::Flip(-1);
        EXPECT_EQ(driver_.Count(DriverCall::Cleared), 0);
        EXPECT_EQ(driver_.Count(DriverCall::Filled), 1) << "frame " << i;
        EXPECT_EQ(Presents(), 1) << "frame " << i;
    }
}

TEST_P(FramesTest, AClearDropsWhatWasDrawnBeforeIt) {
    auto other = Picture();
    gfx::SetGraphics(graphics_.get());
    gfx::Cls();
    gfx::DrawPicture(other.get(), 10, 10);
    gfx::Cls();
    gfx::DrawPicture(picture_.get(), 160, 120);
    gfx::Flip(-1);
    EXPECT_EQ(driver_.Count(DriverCall::Cleared), 1);
    const auto fills = driver_.Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].picture, picture_->serial);
}

TEST_P(FramesTest, AReadBackDrawsTheFrameSoFarAndThePresentOnlyWhatFollows) {
    auto other = Picture();
    gfx::SetGraphics(graphics_.get());
    gfx::Cls();
    gfx::DrawPicture(picture_.get(), 160, 120);
    EXPECT_EQ(gfx::ReadGraphicsFrame().width, kWidth);
    EXPECT_EQ(driver_.Count(DriverCall::Filled), 1);
    gfx::DrawPicture(other.get(), 10, 10);
    gfx::Flip(-1);
    EXPECT_EQ(driver_.Count(DriverCall::MadeCurrent), 1);
    EXPECT_EQ(driver_.Count(DriverCall::Cleared), 1);
    const auto fills = driver_.Fills();
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].picture, other->serial);
}

TEST_P(FramesTest, APictureLastsUntilItsFrameIsDrawnAndNotAfter) {
    auto dropped = Picture();
    const uint64_t serial = dropped->serial;
    gfx::SetGraphics(graphics_.get());
    gfx::Cls();
    gfx::DrawPicture(dropped.get(), 160, 120);
    const int held = dropped->RefCount();
    EXPECT_GT(held, 1) << "the frame holds the picture";
    gfx::TImage* kept = dropped.get();
    kept->Retain();
    dropped = nullptr;
    gfx::Flip(-1);
    const auto fills = driver_.Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].picture, serial);
    EXPECT_EQ(kept->RefCount(), 1) << "the frame shown keeps no picture";
    kept->Release();
}

TEST_P(FramesTest, EachGraphicsKnowsWhatItsOwnWindowShows) {
    drawtest::TestWindow second(kWidth, kHeight, Layered(), drawtest::Visibility::Hidden);
    auto other = gfx::AttachGraphics(second.Child(), 0);
    ASSERT_TRUE(other);
    DrawScene(graphics_.get(), scene_);
    DrawScene(other.get(), scene_);
    EXPECT_EQ(Presents(), 2);
    driver_.Forget();
    DrawScene(graphics_.get(), scene_);
    DrawScene(other.get(), scene_);
    EXPECT_TRUE(driver_.Calls().empty());
}

INSTANTIATE_TEST_SUITE_P(PlainAndLayered, FramesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Layered" : "Plain";
                         });

}  // namespace
