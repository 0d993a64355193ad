/*
 * Checks how TilesOf cuts a picture into tiles and keeps the cut. The pictures carry each pixel's
 * own coordinates in its bytes, so a pixel of a tile tells from which place of the big picture it
 * was copied. The first test compares place, size, flags and content of the tiles; the second
 * calls repeatedly on one picture to see when the cut is reused.
 */
#include "graphics/draw/picture_tiles.h"

#include <gtest/gtest.h>

namespace {

// Red holds the column and green the row, one byte each, so places stay distinct up to 256 pixels
// a side. Blue and alpha stay 0.
rt::Ref<gfx::TImage> Numbered(int width, int height) {
    auto image = rt::Make<gfx::TImage>();
    image->width = image->pixels.width = width;
    image->height = image->pixels.height = height;
    image->flags = gfx::FilteredPicture;
    image->pixels.rgba.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image->pixels.rgba[(size_t(y) * width + x) * 4];
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
        }
    }
    return image;
}

TEST(TilesOf, CutsSquaresNoLargerThanTheSideWithTheEdgesShorter) {
    auto image = Numbered(10, 7);
    // Width 10 splits into 4, 4 and 2, height 7 into 4 and 3: three columns by two rows, listed
    // row by row.
    const auto& tiles = gfx::draw::TilesOf(*image, 4).tiles;
    ASSERT_EQ(tiles.size(), 6u);
    struct Expected {
        int left, top, width, height;
    };
    const Expected expected[] = {{0, 0, 4, 4}, {4, 0, 4, 4}, {8, 0, 2, 4},
                                 {0, 4, 4, 3}, {4, 4, 4, 3}, {8, 4, 2, 3}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        const auto& t = tiles[i];
        EXPECT_EQ(t.left, expected[i].left) << i;
        EXPECT_EQ(t.top, expected[i].top) << i;
        EXPECT_EQ(t.image->width, expected[i].width) << i;
        EXPECT_EQ(t.image->height, expected[i].height) << i;
        EXPECT_EQ(t.image->flags, gfx::FilteredPicture);
        // Its last pixel is the big picture's pixel at the same place.
        const uint8_t* last = &t.image->pixels.rgba[t.image->pixels.rgba.size() - 4];
        EXPECT_EQ(last[0], t.left + t.image->width - 1) << i;
        EXPECT_EQ(last[1], t.top + t.image->height - 1) << i;
    }
}

TEST(TilesOf, KeepsTheTilesInThePictureUntilTheSideChanges) {
    auto image = Numbered(9, 9);
    const auto* first = &gfx::draw::TilesOf(*image, 4);
    EXPECT_EQ(&gfx::draw::TilesOf(*image, 4), first);
    EXPECT_EQ(image->driverPicture.get(), first);
    // Cutting again may release the object behind first, so it is not used after this. Side 8 cuts
    // 9 into 8 and 1 on both axes, which makes four tiles.
    const auto& recut = gfx::draw::TilesOf(*image, 8);
    EXPECT_EQ(recut.side, 8);
    EXPECT_EQ(recut.tiles.size(), 4u);
}

}  // namespace
