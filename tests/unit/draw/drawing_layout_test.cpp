// Where the module asks the driver to put pictures too large for one texture, and text:
// tiles each at its place in the picture, glyphs each in its cell from the pen on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/draw/builtin_font.h"
#include "graphics/draw2d.h"
#include "draw_test_support.h"
#include "recording_driver.h"

namespace {

using drawtest::DriverCall;
namespace font = gfx::draw;

// The fill's corners are those of the upright rectangle left, top, right, bottom, and its
// picture runs over u0, v0 to u1, v1.
testing::AssertionResult Places(const DriverCall& fill, float left, float top, float right,
                                float bottom, float u0, float v0, float u1, float v1) {
    const float expected[4][4] = {{left, top, u0, v0},
                                  {right, top, u1, v0},
                                  {right, bottom, u1, v1},
                                  {left, bottom, u0, v1}};
    if (fill.polygon.count != 4) {
        return testing::AssertionFailure() << fill.polygon.count << " corners";
    }
    for (int i = 0; i < 4; ++i) {
        const auto& v = fill.polygon.vertices[i];
        const float* e = expected[i];
        if (std::abs(v.x - e[0]) > 1e-3f || std::abs(v.y - e[1]) > 1e-3f ||
            std::abs(v.u - e[2]) > 1e-5f || std::abs(v.v - e[3]) > 1e-5f) {
            return testing::AssertionFailure() << "corner " << i << " at " << v.x << "," << v.y
                                               << " picture " << v.u << "," << v.v;
        }
    }
    return testing::AssertionSuccess();
}

class DrawingLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        graphics_ = gfx::AttachGraphics(window_.Child(), 0);
        ASSERT_TRUE(graphics_);
        gfx::SetGraphics(graphics_.get());
        gfx::Cls();
    }
    void TearDown() override { gfx::SetGraphics(nullptr); }

    std::vector<DriverCall> Flipped() {
        gfx::Flip(-1);
        return driver_.Fills();
    }

    drawtest::RecordingDriver driver_;
    drawtest::TestWindow window_{512, 400, false, drawtest::Visibility::Hidden};
    rt::Ref<gfx::TGraphics> graphics_;
};

TEST_F(DrawingLayoutTest, APictureLargerThanATextureIsDrawnInTilesEachAtItsPlace) {
    driver_.Log().maxTextureSide = 64;
    auto picture = drawtest::PatternPicture(200, 150, gfx::MaskedPicture);
    picture->handleX = 100;
    picture->handleY = 75;
    gfx::DrawPicture(picture.get(), 256, 200);
    const auto fills = Flipped();
    // Four columns (64, 64, 64, 8) by three rows (64, 64, 22), row by row.
    ASSERT_EQ(fills.size(), 12u);
    for (size_t i = 0; i < fills.size(); ++i) {
        const int left = int(i % 4) * 64, top = int(i / 4) * 64;
        const int width = std::min(64, 200 - left), height = std::min(64, 150 - top);
        SCOPED_TRACE("tile " + std::to_string(i));
        ASSERT_NE(fills[i].image, picture.get());
        EXPECT_EQ(fills[i].image->width, width);
        EXPECT_EQ(fills[i].image->height, height);
        EXPECT_TRUE(Places(fills[i], 156.0f + left, 125.0f + top, 156.0f + left + width,
                           125.0f + top + height, 0, 0, 1, 1));
    }

    // A quarter turn about the handle: the tile at the top-left corner goes to the top right.
    gfx::SetGraphics(graphics_.get());
    gfx::SetRotation(90);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 256, 200);
    const auto turned = Flipped();
    ASSERT_EQ(turned.size(), 24u);
    const auto& corner = turned[12].polygon.vertices[0];
    EXPECT_NEAR(corner.x, 256 + 75, 1e-3);
    EXPECT_NEAR(corner.y, 200 - 100, 1e-3);
}

TEST_F(DrawingLayoutTest, TextIsOneGlyphCellPerCharacterFromThePen) {
    gfx::TImage& glyphs = font::BuiltinFontImage();
    const float cellU = 1.0f / font::kFontAtlasColumns;
    const float cellV = float(font::kFontGlyphHeight) / float(glyphs.height);
    // Codes below 32 have no glyph: the pen moves on past them all the same.
    const std::string text = "A7\x01g ~";
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::DrawString(text, 20, 30);
    const auto fills = Flipped();
    ASSERT_EQ(fills.size(), text.size() - 1);
    size_t fill = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x01') continue;
        SCOPED_TRACE(std::string("character ") + text[i]);
        const DriverCall& call = fills[fill++];
        EXPECT_EQ(call.image, &glyphs);
        EXPECT_EQ(call.blend, gfx::AlphaBlend);
        const int glyph = text[i] - font::kFontFirstCode;
        const float u = float(glyph % font::kFontAtlasColumns) * cellU;
        const float v = float(glyph / font::kFontAtlasColumns) * cellV;
        const float x = 20.0f + 8.0f * float(i);
        EXPECT_TRUE(Places(call, x, 30, x + 8, 46, u, v, u + cellU, v + cellV));
    }
}

TEST_F(DrawingLayoutTest, TextFollowsTheVirtualResolution) {
    gfx::SetVirtualResolution(256, 200);
    gfx::DrawString("ab", 10, 10);
    const auto fills = Flipped();
    ASSERT_EQ(fills.size(), 2u);
    // Two pixels for each unit, across and down.
    EXPECT_NEAR(fills[1].polygon.vertices[0].x, 2 * (10 + 8), 1e-3);
    EXPECT_NEAR(fills[1].polygon.vertices[2].y, 2 * (10 + 16), 1e-3);
}

}  // namespace
