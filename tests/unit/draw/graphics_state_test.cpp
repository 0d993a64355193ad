// The drawing state belongs to each graphics; calls without graphics, or with pictures
// that cannot be drawn, do nothing.
#include <gtest/gtest.h>

#include <limits>

#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"
#include "draw_test_support.h"

namespace {

using drawtest::PixelAt;
using drawtest::Rgba;
using drawtest::Same;

TEST(GraphicsState, EachGraphicsKeepsItsOwnStateAndGetsItBackWhenMadeCurrent) {
    ASSERT_TRUE(gfx::UseGraphicsDriver(gfx::GraphicsDriverKind::Direct3D9));
    static drawtest::TestWindow first(200, 150);
    static drawtest::TestWindow second(120, 90);
    auto a = gfx::AttachGraphics(first.Child(), 0);
    auto b = gfx::AttachGraphics(second.Child(), 0);
    ASSERT_TRUE(a && b);
    auto halfAlpha = drawtest::SolidPicture(8, 8, {200, 200, 200, 128}, gfx::MaskedPicture);

    gfx::SetGraphics(a.get());
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::SetViewport(0, 0, 4, 4);
    gfx::SetGraphics(b.get());
    EXPECT_EQ(gfx::GraphicsWidth(), 120);
    gfx::Cls();
    gfx::DrawPicture(halfAlpha.get(), 0, 0);
    gfx::Pixmap frameB = gfx::ReadGraphicsFrame();
    // b was never changed: masked, whole viewport.
    EXPECT_TRUE(Same(PixelAt(frameB, 6, 6), {200, 200, 200, 255}));

    gfx::SetGraphics(a.get());
    EXPECT_EQ(gfx::GraphicsWidth(), 200);
    gfx::Cls();
    gfx::DrawPicture(halfAlpha.get(), 0, 0);
    gfx::Pixmap frameA = gfx::ReadGraphicsFrame();
    Rgba mixed = PixelAt(frameA, 2, 2);
    EXPECT_NEAR(mixed.r, 100, 2);
    EXPECT_TRUE(Same(PixelAt(frameA, 6, 6), {0, 0, 0, 255})) << "outside a's viewport";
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
    EXPECT_EQ(gfx::GraphicsWidth(), 0);
    EXPECT_EQ(gfx::GraphicsHeight(), 0);
    EXPECT_EQ(picture->driverPicture, nullptr);
    EXPECT_FALSE(gfx::AttachGraphics(nullptr, 0));
}

TEST(GraphicsState, PicturesThatCannotBeDrawnAndUnusableSettingsChangeNothing) {
    ASSERT_TRUE(gfx::UseGraphicsDriver(gfx::GraphicsDriverKind::OpenGL));
    static drawtest::TestWindow window(64, 48);
    auto graphics = gfx::AttachGraphics(window.Child(), 0);
    ASSERT_TRUE(graphics);
    gfx::SetGraphics(graphics.get());
    // A virtual resolution of nothing, or of no number, would divide by zero: kept as it was.
    gfx::SetVirtualResolution(0, 48);
    gfx::SetVirtualResolution(64, std::numeric_limits<float>::quiet_NaN());
    gfx::SetRotation(std::numeric_limits<float>::infinity());
    gfx::SetBlend(7);

    auto truncated = drawtest::SolidPicture(4, 4, {255, 255, 255, 255}, 0);
    truncated->pixels.rgba.resize(10);
    auto mismatched = drawtest::SolidPicture(4, 4, {255, 255, 255, 255}, 0);
    mismatched->width = 4000;
    auto good = drawtest::SolidPicture(2, 2, {255, 255, 255, 255}, 0);
    gfx::Cls();
    gfx::DrawPicture(truncated.get(), 0, 0);
    gfx::DrawPicture(mismatched.get(), 0, 0);
    gfx::DrawPicture(good.get(), 10, 10, 1);  // the only frame is 0
    gfx::DrawPicture(nullptr, 0, 0);
    gfx::Pixmap blank = gfx::ReadGraphicsFrame();
    for (int y = 0; y < blank.height; ++y) {
        for (int x = 0; x < blank.width; ++x) {
            ASSERT_TRUE(Same(PixelAt(blank, x, y), {0, 0, 0, 255})) << x << "," << y;
        }
    }
    EXPECT_EQ(truncated->driverPicture, nullptr);
    EXPECT_EQ(mismatched->driverPicture, nullptr);

    // Still upright, unscaled and masked.
    gfx::DrawPicture(good.get(), 10, 10);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    EXPECT_TRUE(Same(PixelAt(frame, 10, 10), {255, 255, 255, 255}));
    EXPECT_TRUE(Same(PixelAt(frame, 11, 11), {255, 255, 255, 255}));
    EXPECT_TRUE(Same(PixelAt(frame, 12, 12), {0, 0, 0, 255}));
    gfx::SetGraphics(nullptr);
}

}  // namespace
