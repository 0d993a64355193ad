// The three drivers draw the same frame: a turned, filtered picture mixed by its alpha,
// a masked one and a line of text, compared pixel by pixel against Direct3D 9's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw_test_support.h"
#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"

namespace {

using drawtest::PixelAt;
using gfx::GraphicsDriverKind;

gfx::Pixmap DrawScene(GraphicsDriverKind kind, drawtest::TestWindow& window) {
    EXPECT_TRUE(gfx::UseGraphicsDriver(kind));
    auto graphics = gfx::AttachGraphics(window.Child(), 0);
    EXPECT_TRUE(graphics);
    auto turned = drawtest::PatternPicture(60, 40, gfx::MaskedPicture | gfx::FilteredPicture);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 60; ++x) {
            drawtest::Rgba c = drawtest::PatternColor(x, y);
            c.a = uint8_t(x * 4);
            drawtest::SetPixel(*turned, x, y, c);
        }
    }
    turned->handleX = 30;
    turned->handleY = 20;
    auto masked = drawtest::PatternPicture(20, 20, gfx::MaskedPicture);
    for (int x = 0; x < 20; ++x) drawtest::SetPixel(*masked, x, 5, {255, 255, 255, 100});

    gfx::SetGraphics(graphics.get());
    gfx::Cls();
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::SetRotation(30);
    gfx::DrawPicture(turned.get(), 100, 80);
    gfx::SetRotation(0);
    gfx::DrawString("deg=30 step=1", 20, 20);
    gfx::SetBlend(gfx::MaskBlend);
    gfx::DrawPicture(masked.get(), 150, 100);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    gfx::Flip(-1);
    gfx::SetGraphics(nullptr);
    return frame;
}

TEST(DriversAlike, DrawTheSameFrame) {
    static drawtest::TestWindow window(200, 150);
    gfx::Pixmap reference = DrawScene(GraphicsDriverKind::Direct3D9, window);
    ASSERT_EQ(reference.width, 200);
    // The scene is there: the masked picture with its skipped row, and the turned one.
    ASSERT_TRUE(drawtest::Same(PixelAt(reference, 153, 104), drawtest::PatternColor(3, 4)));
    ASSERT_TRUE(drawtest::Same(PixelAt(reference, 153, 105), {0, 0, 0, 255}));
    ASSERT_FALSE(drawtest::Same(PixelAt(reference, 110, 85), {0, 0, 0, 255}));
    for (GraphicsDriverKind kind : {GraphicsDriverKind::Direct3D7, GraphicsDriverKind::OpenGL}) {
        gfx::Pixmap frame = DrawScene(kind, window);
        ASSERT_EQ(frame.width, reference.width);
        ASSERT_EQ(frame.height, reference.height);
        int differing = 0, worst = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                drawtest::Rgba a = PixelAt(frame, x, y), b = PixelAt(reference, x, y);
                int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                worst = std::max(worst, d);
                if (d > 2) ++differing;
            }
        }
        // Edges of the turned picture may fall on the other side of a pixel centre.
        EXPECT_LE(differing, 20) << drawtest::DriverName({kind, 0}) << ", worst " << worst;
    }
}

}  // namespace
