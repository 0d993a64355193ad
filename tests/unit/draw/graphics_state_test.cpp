// The drawing state belongs to each graphics; calls without graphics, or with pictures
// that cannot be drawn, do nothing. Read off what the module asks the driver to fill.
#include <gtest/gtest.h>

#include <limits>

#include "graphics/draw2d.h"
#include "draw_test_support.h"
#include "recording_driver.h"

namespace {

using drawtest::DriverCall;

// The polygon is the upright rectangle from left, top to right, bottom.
testing::AssertionResult CoversRect(const DriverCall& fill, float left, float top, float right,
                                    float bottom) {
    // Clockwise on the screen from the top left. A polygon that begins at another corner or runs
    // the other way fails here, although it covers the same area.
    const float corners[4][2] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    if (fill.polygon.count != 4) {
        return testing::AssertionFailure() << fill.polygon.count << " corners";
    }
    for (int i = 0; i < 4; ++i) {
        const auto& v = fill.polygon.vertices[i];
        // Compared without tolerance: the pictures checked here stand upright at whole
        // coordinates, so floats hold each corner exactly.
        if (v.x != corners[i][0] || v.y != corners[i][1]) {
            return testing::AssertionFailure() << "corner " << i << " at " << v.x << "," << v.y;
        }
    }
    return testing::AssertionSuccess();
}

TEST(GraphicsState, EachGraphicsKeepsItsOwnStateAndGetsItBackWhenMadeCurrent) {
    drawtest::RecordingDriver driver;
    drawtest::TestWindow first(200, 150, false, drawtest::Visibility::Hidden);
    drawtest::TestWindow second(120, 90, false, drawtest::Visibility::Hidden);
    auto a = gfx::AttachGraphics(first.Child(), 0);
    auto b = gfx::AttachGraphics(second.Child(), 0);
    ASSERT_TRUE(a && b);
    auto halfAlpha = drawtest::SolidPicture(8, 8, {200, 200, 200, 128}, gfx::MaskedPicture);

    gfx::SetGraphics(a.get());
    gfx::SetBlend(gfx::AlphaBlend);
    // Smaller than the 8 by 8 picture, so that a's clipping shows in the polygon: it ends at 4, 4
    // where b's ends at 8, 8.
    gfx::SetViewport(0, 0, 4, 4);
    gfx::SetGraphics(b.get());
    EXPECT_EQ(gfx::GraphicsWidth(), 120);
    gfx::Cls();
    gfx::DrawPicture(halfAlpha.get(), 0, 0);
    gfx::Flip(-1);
    auto fills = driver.Fills();
    ASSERT_EQ(fills.size(), 1u);
    // b was never changed: masked, whole viewport.
    EXPECT_EQ(fills[0].blend, gfx::MaskBlend);
    EXPECT_TRUE(CoversRect(fills[0], 0, 0, 8, 8));

    // Both graphics write to the one log of the driver. Without this, b's fill would still be in
    // it and the count below would be 2.
    driver.Forget();
    // Nothing is set again after this call, so the width of 200, the alpha blend and the 4 by 4
    // viewport must all come from a itself.
    gfx::SetGraphics(a.get());
    EXPECT_EQ(gfx::GraphicsWidth(), 200);
    gfx::Cls();
    gfx::DrawPicture(halfAlpha.get(), 0, 0);
    gfx::Flip(-1);
    fills = driver.Fills();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].blend, gfx::AlphaBlend);
    EXPECT_TRUE(CoversRect(fills[0], 0, 0, 4, 4)) << "cut to a's viewport";
    // Leaves no graphics current before a and b are released at the end of the test.
    gfx::SetGraphics(nullptr);
}

TEST(GraphicsState, CallsWithoutGraphicsDoNothing) {
    // Graphics that no driver attached count as none.
    auto detached = rt::Make<gfx::TGraphics>();
    gfx::SetGraphics(detached.get());
    auto picture = drawtest::SolidPicture(4, 4, {255, 255, 255, 255}, 0);
    gfx::SetVirtualResolution(100, 100);
    gfx::SetViewport(0, 0, 10, 10);
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::SetRotation(45);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 1, 1);
    gfx::DrawString("deg=0 step=1", 20, 20);
    gfx::Flip(-1);
    gfx::MarkGraphicsDamaged(detached.get());
    gfx::MarkGraphicsDamaged(nullptr);
    EXPECT_EQ(gfx::GraphicsWidth(), 0);
    EXPECT_EQ(gfx::GraphicsHeight(), 0);
    EXPECT_TRUE(gfx::ReadGraphicsFrame().rgba.empty());
    // Drawing would keep the driver's form of the picture here; still null, so the call stopped
    // before preparing one.
    EXPECT_EQ(picture->driverPicture, nullptr);
    EXPECT_FALSE(gfx::AttachGraphics(nullptr, 0));
}

TEST(GraphicsState, PicturesThatCannotBeDrawnAndUnusableSettingsChangeNothing) {
    drawtest::RecordingDriver driver;
    drawtest::TestWindow window(64, 48, false, drawtest::Visibility::Hidden);
    auto graphics = gfx::AttachGraphics(window.Child(), 0);
    ASSERT_TRUE(graphics);
    gfx::SetGraphics(graphics.get());
    // A virtual resolution of nothing, or of no number, would divide by zero: kept as it was.
    gfx::SetVirtualResolution(0, 48);
    // NaN compares false with every number, so a test for zero or less would not catch it; it
    // needs a check of its own.
    gfx::SetVirtualResolution(64, std::numeric_limits<float>::quiet_NaN());
    gfx::SetRotation(std::numeric_limits<float>::infinity());
    gfx::SetBlend(7);

    auto truncated = drawtest::SolidPicture(4, 4, {255, 255, 255, 255}, 0);
    // 4 by 4 pixels of four bytes need 64 bytes; 10 bytes end in the middle of the third pixel.
    truncated->pixels.rgba.resize(10);
    auto mismatched = drawtest::SolidPicture(4, 4, {255, 255, 255, 255}, 0);
    // The buffer still holds 64 bytes, while a width of 4000 claims 4000 * 4 * 4 = 64000. Trusting
    // the width would read far past the end.
    mismatched->width = 4000;
    auto good = drawtest::SolidPicture(2, 2, {255, 255, 255, 255}, 0);
    gfx::Cls();
    gfx::DrawPicture(truncated.get(), 0, 0);
    gfx::DrawPicture(mismatched.get(), 0, 0);
    gfx::DrawPicture(good.get(), 10, 10, 1);  // the only frame is 0
    gfx::DrawPicture(nullptr, 0, 0);
    gfx::Flip(-1);
    // The frame itself goes through: one clear is recorded, and none of the four draws adds a fill
    // to it.
    EXPECT_EQ(driver.Count(DriverCall::Cleared), 1);
    EXPECT_TRUE(driver.Fills().empty());

    // Still upright, unscaled and masked.
    gfx::Cls();
    gfx::DrawPicture(good.get(), 10, 10);
    gfx::Flip(-1);
    const auto fills = driver.Fills();
    ASSERT_EQ(fills.size(), 1u);
    // The serial ties the fill to this picture and not to one of the refused ones.
    EXPECT_EQ(fills[0].picture, good->serial);
    EXPECT_EQ(fills[0].blend, gfx::MaskBlend);
    // Two pixels wide from 10 to 12: the refused resolutions left one unit at one pixel, and the
    // infinite angle left the corners in their upright order.
    EXPECT_TRUE(CoversRect(fills[0], 10, 10, 12, 12));
    const auto& white = fills[0].color;
    EXPECT_TRUE(white.r == 255 && white.g == 255 && white.b == 255 && white.a == 255);
    gfx::SetGraphics(nullptr);
}

}  // namespace
