// Each driver in turn draws into a window of the test's own; the frame is read back from
// the driver and compared pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "graphics/draw/builtin_font.h"
#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"
#include "draw_test_support.h"

namespace {

using drawtest::PixelAt;
using drawtest::Rgba;
using drawtest::Same;
using gfx::GraphicsDriverKind;

// Filtering blends neighbouring picture pixels wherever a picture lies off the pixel grid. Exact
// comparisons with this flag therefore also prove exact placement.
constexpr int kFiltered = gfx::MaskedPicture | gfx::FilteredPicture;

bool Near(Rgba a, Rgba b, int tolerance) {
    // The bytes are promoted to int before the subtraction, so a difference may be negative
    // without wrapping.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string Text(Rgba c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// The pattern picture of width x height lies upright with its top-left pixel at left, top.
testing::AssertionResult PatternUprightAt(const gfx::Pixmap& frame, int width, int height,
                                          int left, int top) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Rgba drawn = PixelAt(frame, left + x, top + y);
            if (!Same(drawn, drawtest::PatternColor(x, y))) {
                return testing::AssertionFailure()
                       << "picture pixel " << x << "," << y << " drew " << Text(drawn);
            }
        }
    }
    return testing::AssertionSuccess();
}

const Rgba kBlack{0, 0, 0, 255};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kRed{255, 0, 0, 255};

// Runs each test once per driver on fresh graphics, though all share one window. Tests that set no
// blend or rotation, such as the one for masked blending, count on the state a new attachment
// starts with.
class DriverTest : public testing::TestWithParam<GraphicsDriverKind> {
protected:
    void SetUp() override {
        // The choice must come before AttachGraphics, which picks its driver by it.
        ASSERT_TRUE(gfx::UseGraphicsDriver(GetParam()));
        // One window for every test: Wine takes a while to take a window down.
        static drawtest::TestWindow window(kWidth, kHeight);
        window_ = &window;
        // The window outlives each test, and SizeFollowsAResize leaves the child at 300 by 220.
        window_->ResizeChild(kWidth, kHeight);
        graphics_ = gfx::AttachGraphics(window_->Child(), 0);
        ASSERT_TRUE(graphics_);
        gfx::SetGraphics(graphics_.get());
    }
    void TearDown() override {
        // The limit is not tied to one graphics object, so the 64 set by the tile test would carry
        // over into later tests.
        gfx::LimitTextureSide(std::numeric_limits<int>::max());
        // The graphics stop being current before their last reference here is dropped.
        gfx::SetGraphics(nullptr);
        graphics_ = nullptr;
    }

    // Every pixel of frame outside the rectangle left, top, right, bottom is black.
    static void ExpectBlackOutside(const gfx::Pixmap& frame, int left, int top, int right,
                                   int bottom) {
        // Counts instead of failing at each pixel: a frame has 205,713 of them, and one message is
        // enough.
        int wrong = 0;
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (x >= left && x < right && y >= top && y < bottom) continue;
                if (!Same(PixelAt(frame, x, y), kBlack)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels not black outside " << left << "," << top << " - "
                            << right << "," << bottom;
    }

    // Both sizes are odd, so halving them leaves a remainder. The tests of the centre and of the
    // virtual resolution rely on that.
    static constexpr int kWidth = 513;
    static constexpr int kHeight = 401;
    drawtest::TestWindow* window_ = nullptr;
    rt::Ref<gfx::TGraphics> graphics_;
};

TEST_P(DriverTest, MeasuresTheWindowAndClearsToOpaqueBlack) {
    EXPECT_EQ(gfx::GraphicsWidth(), kWidth);
    EXPECT_EQ(gfx::GraphicsHeight(), kHeight);
    gfx::Cls();
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    // The sizes come first because the check for black walks the frame's own width and height, and
    // would find nothing wrong in an empty frame.
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    // An empty rectangle leaves nothing out, so the whole frame must be black.
    ExpectBlackOutside(frame, 0, 0, 0, 0);
    gfx::Flip(-1);
}

TEST_P(DriverTest, DrawsOnePixelForOnePicturePixelAtRotationZero) {
    auto picture = drawtest::PatternPicture(16, 12, kFiltered);
    // The pattern is opaque throughout, so both blends must give the same pixels.
    for (int blend : {int(gfx::MaskBlend), int(gfx::AlphaBlend)}) {
        gfx::SetBlend(blend);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 30, 40);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        ASSERT_TRUE(PatternUprightAt(frame, 16, 12, 30, 40)) << "blend " << blend;
        ExpectBlackOutside(frame, 30, 40, 46, 52);
    }
    gfx::Flip(-1);
}

// The turn is clockwise on the screen, about the handle at the picture's top-left corner. Pixel 5,
// 0 at the right edge lands at 99, 105, in the bottom row, and pixel 0, 3 at 96, 100.
TEST_P(DriverTest, QuarterTurnPutsTheRightEdgeAtTheBottom) {
    auto picture = drawtest::PatternPicture(6, 4, kFiltered);
    gfx::SetRotation(90);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 100, 100);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    // Offset dx, dy from the handle lands at 100 - dy, 100 + dx: pixel x, y covers the
    // canvas pixel 99 - y, 100 + x.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            ASSERT_TRUE(Same(PixelAt(frame, 99 - y, 100 + x), drawtest::PatternColor(x, y)))
                << "picture pixel " << x << "," << y;
        }
    }
    // Six by four pixels have become four across, 96 to 99, and six down, 100 to 105.
    ExpectBlackOutside(frame, 96, 100, 100, 106);
}

TEST_P(DriverTest, WholeTurnsDrawUpright) {
    auto picture = drawtest::PatternPicture(8, 5, kFiltered);
    // In floating point the sine of a full turn is not exactly 0. The tiny remainder must not move
    // or blur a single pixel.
    for (float degrees : {0.0f, 360.0f, -360.0f, 720.0f}) {
        gfx::SetRotation(degrees);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 50, 60);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        ASSERT_TRUE(PatternUprightAt(frame, 8, 5, 50, 60)) << degrees << " degrees";
        ExpectBlackOutside(frame, 50, 60, 58, 65);
    }
}

TEST_P(DriverTest, ViewportClips) {
    // At 10, 10 the picture covers 10 to 69 both ways and so reaches past the viewport on all four
    // sides; each edge has something to cut.
    auto picture = drawtest::SolidPicture(60, 60, kWhite, kFiltered);
    gfx::SetViewport(20, 30, 15, 10);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 10, 10);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    for (int y = 30; y < 40; ++y) {
        for (int x = 20; x < 35; ++x) ASSERT_TRUE(Same(PixelAt(frame, x, y), kWhite)) << x << "," << y;
    }
    ExpectBlackOutside(frame, 20, 30, 35, 40);
}

TEST_P(DriverTest, MaskedBlendDrawsFromHalfAlphaUpOpaque) {
    struct Case {
        uint8_t alpha;
        bool drawn;
    };
    // The pair 127 and 128 pins the threshold from both sides.
    for (Case c : {Case{0, false}, Case{1, false}, Case{127, false}, Case{128, true},
                   Case{200, true}, Case{255, true}}) {
        auto picture = drawtest::SolidPicture(4, 4, {20, 200, 90, c.alpha}, kFiltered);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 10, 10);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        // Drawn means not mixed at all: at alpha 128, mixing with the black behind would give
        // about 10, 100, 45 instead of 20, 200, 90.
        Rgba expected = c.drawn ? Rgba{20, 200, 90, 255} : kBlack;
        // Pixel 11, 11 lies inside the square that covers 10 to 13, so no edge plays into the
        // result.
        EXPECT_TRUE(Same(PixelAt(frame, 11, 11), expected))
            << "alpha " << int(c.alpha) << " drew " << Text(PixelAt(frame, 11, 11));
    }
}

TEST_P(DriverTest, AlphaBlendMixesByThePicturesAlpha) {
    gfx::SetBlend(gfx::AlphaBlend);
    struct Case {
        uint8_t alpha;
    };
    for (Case c : {Case{0}, Case{64}, Case{128}, Case{255}}) {
        auto picture = drawtest::SolidPicture(4, 4, {250, 100, 40, c.alpha}, kFiltered);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 10, 10);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        // Over black only the picture's share is left, colour times alpha over 255. Alpha 64 gives
        // 62, 25, 10 after rounding down. The products are computed as int, so 250 * 255 does not
        // overflow a byte.
        Rgba expected{uint8_t(250 * c.alpha / 255), uint8_t(100 * c.alpha / 255),
                      uint8_t(40 * c.alpha / 255), 255};
        // Drivers may round the mix differently, hence the tolerance of 2.
        EXPECT_TRUE(Near(PixelAt(frame, 11, 11), expected, 2))
            << "alpha " << int(c.alpha) << " drew " << Text(PixelAt(frame, 11, 11))
            << ", expected about " << Text(expected);
    }
}

// A layered window keys out pure red only, so red that is off by one would stay visible on the
// overlay. The border is transparent black: if filtering mixed it in, the square's edge would turn
// darker or spill outwards.
TEST_P(DriverTest, PureRedStaysExactlyRedAndDoesNotBleed) {
    // A red square inside a transparent black border, filtered, at a whole-pixel place.
    auto picture = drawtest::SolidPicture(12, 12, {0, 0, 0, 0}, kFiltered);
    for (int y = 3; y < 9; ++y) {
        for (int x = 3; x < 9; ++x) drawtest::SetPixel(*picture, x, y, kRed);
    }
    for (int blend : {int(gfx::MaskBlend), int(gfx::AlphaBlend)}) {
        gfx::SetBlend(blend);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 70, 70);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        // The square starts 3 pixels into the picture: 70 + 3 = 73 up to, but not including, 70 +
        // 9 = 79.
        for (int y = 73; y < 79; ++y) {
            for (int x = 73; x < 79; ++x) {
                ASSERT_TRUE(Same(PixelAt(frame, x, y), kRed))
                    << "blend " << blend << " at " << x << "," << y << " drew "
                    << Text(PixelAt(frame, x, y));
            }
        }
        ExpectBlackOutside(frame, 73, 73, 79, 79);
    }
}

TEST_P(DriverTest, TextIsWhiteGlyphsFromThePenUpright) {
    gfx::SetBlend(gfx::AlphaBlend);
    // Turning and turning back must leave no trace in the glyphs' placement.
    gfx::SetRotation(90);
    gfx::SetRotation(0);
    gfx::Cls();
    const std::string text = "A7g";
    gfx::DrawString(text, 20, 20);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    for (size_t i = 0; i < text.size(); ++i) {
        // The glyph table starts at kFontFirstCode, so the text may hold only characters from that
        // code on.
        const uint8_t* rows = gfx::draw::kBuiltinFontGlyphs[text[i] - gfx::draw::kFontFirstCode];
        for (int y = 0; y < gfx::draw::kFontGlyphHeight; ++y) {
            for (int x = 0; x < gfx::draw::kFontGlyphWidth; ++x) {
                // One byte holds a row of eight cells with the highest bit at the left: a row of
                // 0x18 would set columns 3 and 4.
                bool set = rows[y] & (0x80 >> x);
                // Each cell is 8 pixels wide, so the three characters start at 20, 28 and 36.
                int px = 20 + int(i) * 8 + x;
                ASSERT_TRUE(Same(PixelAt(frame, px, 20 + y), set ? kWhite : kBlack))
                    << "'" << text[i] << "' cell " << x << "," << y;
            }
        }
    }
    ExpectBlackOutside(frame, 20, 20, 20 + 8 * int(text.size()), 36);
}

TEST_P(DriverTest, HandleAtTheCentreOfAnOddSizedSurface) {
    auto picture = drawtest::PatternPicture(8, 6, kFiltered);
    picture->handleX = 4;
    picture->handleY = 3;
    // Integer division drops the half: 513 / 2 is 256 and 401 / 2 is 200. At 256.5 a filtered
    // picture would be smeared across two columns.
    int cx = gfx::GraphicsWidth() / 2;
    int cy = gfx::GraphicsHeight() / 2;
    ASSERT_EQ(cx, 256);
    ASSERT_EQ(cy, 200);
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), float(cx), float(cy));
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    // The handle, 4, 3, sits at the centre, so the top-left pixel is at 256 - 4 = 252 and 200 - 3
    // = 197.
    ASSERT_TRUE(PatternUprightAt(frame, 8, 6, 252, 197));
    ExpectBlackOutside(frame, 252, 197, 260, 203);
}

TEST_P(DriverTest, APictureLargerThanTheSurfaceIsCutAtItsEdges) {
    auto picture = drawtest::PatternPicture(600, 500, kFiltered);
    picture->handleX = 300;
    picture->handleY = 250;
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 256, 200);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    // The surface shows the picture from 300 - 256, 250 - 200 on.
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The picture runs from -44, -50 to 556, 450 and so covers the whole surface. The last
            // surface pixel, 512, 400, shows picture pixel 556, 450.
            ASSERT_TRUE(Same(PixelAt(frame, x, y), drawtest::PatternColor(x + 44, y + 50)))
                << x << "," << y;
        }
    }
}

TEST_P(DriverTest, APictureLargerThanATextureIsDrawnInTilesCutOnce) {
    // Must come before the first draw, since the picture is cut when it is handed to the driver.
    // At 64 the 200 by 150 picture needs four columns and three rows of tiles.
    gfx::LimitTextureSide(64);
    auto picture = drawtest::PatternPicture(200, 150, kFiltered);
    picture->handleX = 100;
    picture->handleY = 75;
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 256, 200);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    ASSERT_TRUE(PatternUprightAt(frame, 200, 150, 156, 125));
    ExpectBlackOutside(frame, 156, 125, 356, 275);
    // Keeps the address of the cut tiles; the same address after the second frame means that they
    // were used again, not cut anew.
    const gfx::DriverPicture* tiles = picture->driverPicture.get();
    ASSERT_NE(tiles, nullptr);

    gfx::SetRotation(90);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 256, 200);
    frame = gfx::ReadGraphicsFrame();
    // Pixel x, y of the picture covers the surface pixel 255 - (y - 75), 200 + (x - 100).
    for (int y = 0; y < 150; y += 7) {
        // A sample is enough here. Steps of 7 and 3 still land in every tile, including the last
        // column, only 8 pixels wide, and the last row, 22 high.
        for (int x = 0; x < 200; x += 3) {
            ASSERT_TRUE(Same(PixelAt(frame, 330 - y, 100 + x), drawtest::PatternColor(x, y)))
                << "picture pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(picture->driverPicture.get(), tiles);
}

TEST_P(DriverTest, VirtualResolutionScalesDrawingToTheSurface) {
    // Halving in float gives 256.5 by 200.5 units, exactly two pixels a unit. Whole numbers would
    // give 513 / 256, slightly more than 2, and edges off the pixel grid.
    gfx::SetVirtualResolution(kWidth / 2.0f, kHeight / 2.0f);
    gfx::SetViewport(0, 0, kWidth / 2, kHeight / 2);
    auto picture = drawtest::SolidPicture(5, 5, kWhite, gfx::MaskedPicture);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 10, 10);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    // Five units across are ten pixels.
    EXPECT_TRUE(Same(PixelAt(frame, 20, 20), kWhite));
    EXPECT_TRUE(Same(PixelAt(frame, 29, 29), kWhite));
    // Units 10 to 15 become pixels 20 to 30, the end not included.
    ExpectBlackOutside(frame, 20, 20, 30, 30);
}

TEST_P(DriverTest, SizeFollowsAResize) {
    window_->ResizeChild(300, 220);
    // Direct3D 7 measures when it presents, the others when graphics are made current.
    gfx::Cls();
    // Presenting and then making the graphics current again covers both moments at which a driver
    // may measure the child.
    gfx::Flip(-1);
    gfx::SetGraphics(graphics_.get());
    ASSERT_EQ(gfx::GraphicsWidth(), 300);
    ASSERT_EQ(gfx::GraphicsHeight(), 220);
    // One unit is to be one pixel at the new size, and the viewport is to span all of it, so that
    // the picture can be compared pixel by pixel.
    gfx::SetVirtualResolution(300, 220);
    gfx::SetViewport(0, 0, 300, 220);
    auto picture = drawtest::PatternPicture(10, 10, kFiltered);
    gfx::Cls();
    // The 10 by 10 picture ends exactly at 300, 220, so a size still too small would cut it and a
    // stretched one would shift it.
    gfx::DrawPicture(picture.get(), 290, 210);
    gfx::Pixmap frame = gfx::ReadGraphicsFrame();
    ASSERT_EQ(frame.width, 300);
    ASSERT_EQ(frame.height, 220);
    ASSERT_TRUE(PatternUprightAt(frame, 10, 10, 290, 210));
    ExpectBlackOutside(frame, 290, 210, 300, 220);
}

TEST_P(DriverTest, UploadsAPictureOnceAndKeepsItAcrossFrames) {
    auto picture = drawtest::PatternPicture(4, 4, kFiltered);
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 0, 0);
    gfx::DrawPicture(picture.get(), 10, 0);
    gfx::Flip(-1);
    // Frames are drawn when they are presented.
    const gfx::DriverPicture* uploaded = picture->driverPicture.get();
    ASSERT_NE(uploaded, nullptr);
    gfx::SetGraphics(graphics_.get());
    gfx::Cls();
    gfx::DrawPicture(picture.get(), 20, 0);
    gfx::Flip(-1);
    // An unchanged address shows that the second frame drew from the first upload.
    EXPECT_EQ(picture->driverPicture.get(), uploaded);
}

TEST_P(DriverTest, DrawsAlikeAfterPresentingWithoutWaiting) {
    auto picture = drawtest::PatternPicture(6, 6, kFiltered);
    // Each pass checks the frame drawn after the previous pass's Flip, so the order matters: a
    // frame is checked after 0, after -1 and after 0 again.
    for (int sync : {0, -1, 0, 1}) {
        gfx::SetGraphics(graphics_.get());
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 40, 30);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        ASSERT_TRUE(PatternUprightAt(frame, 6, 6, 40, 30)) << "after Flip(" << sync << ")";
        gfx::Flip(sync);
    }
}

TEST_P(DriverTest, InsideALayeredWindowPresentsThroughGdi) {
    // The overlay's window is layered: its colour key applies only to what GDI draws.
    static drawtest::TestWindow layered(120, 80, true);
    auto graphics = gfx::AttachGraphics(layered.Child(), 0);
    ASSERT_TRUE(graphics);
    auto picture = drawtest::PatternPicture(12, 10, kFiltered);
    auto red = drawtest::SolidPicture(5, 5, kRed, kFiltered);
    // The pattern moves one pixel to the right in the second frame, so a window still showing the
    // first one fails.
    for (int frame = 0; frame < 2; ++frame) {
        gfx::SetGraphics(graphics.get());
        EXPECT_EQ(gfx::GraphicsWidth(), 120);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 30 + frame, 20);
        gfx::DrawPicture(red.get(), 80, 50);
        ASSERT_TRUE(PatternUprightAt(gfx::ReadGraphicsFrame(), 12, 10, 30 + frame, 20));
        gfx::Flip(-1);
        // Reads the child through GDI rather than through the driver, which shows that the frame
        // has really reached the window.
        gfx::Pixmap shown = drawtest::ReadWindow(layered.Child(), 120, 80);
        ASSERT_TRUE(PatternUprightAt(shown, 12, 10, 30 + frame, 20)) << "frame " << frame;
        // Presenting through GDI leaves the frame where it was drawn: it can be read again.
        ASSERT_TRUE(PatternUprightAt(gfx::ReadGraphicsFrame(), 12, 10, 30 + frame, 20));
        // The red square covers 80 to 84 across and 50 to 54 down; 82, 52 is its centre.
        EXPECT_TRUE(Same(PixelAt(shown, 82, 52), kRed));
        EXPECT_TRUE(Same(PixelAt(shown, 5, 5), kBlack));
    }
    // The local graphics are released when the test body ends, before TearDown runs, so they must
    // stop being current here.
    gfx::SetGraphics(nullptr);
}

// Makes three runs of each test above, with the driver's name at the end, as in
// EachDriver/DriverTest.ViewportClips/OpenGL.
INSTANTIATE_TEST_SUITE_P(EachDriver, DriverTest, testing::Values(GraphicsDriverKind::Direct3D9,
                                         GraphicsDriverKind::Direct3D7,
                                         GraphicsDriverKind::OpenGL),
                         drawtest::DriverName);

}  // namespace
