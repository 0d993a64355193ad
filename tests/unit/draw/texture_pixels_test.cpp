/*
 * Checks the step that prepares a picture's pixels for a texture. LayoutTexture decides the
 * texture's size and which share of it the picture fills, and CopyTexturePixels writes the pixels
 * into memory of that layout. HasDrawablePixels is the gate before both: it refuses pictures whose
 * buffer does not fit their stated size.
 */
#include "graphics/draw/texture_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gfx::draw::CopyTexturePixels;
using gfx::draw::HasDrawablePixels;
using gfx::draw::LayoutTexture;

// Bytes count up from 0 and wrap after 255. The pictures here have at most 48 bytes, so every byte
// differs and a swapped channel or shifted pixel shows.
rt::Ref<gfx::TImage> Picture(int width, int height) {
    auto image = rt::Make<gfx::TImage>();
    image->width = width;
    image->height = height;
    image->pixels.width = width;
    image->pixels.height = height;
    image->pixels.rgba.resize(size_t(width) * height * 4);
    for (size_t i = 0; i < image->pixels.rgba.size(); ++i) image->pixels.rgba[i] = uint8_t(i);
    return image;
}

TEST(LayoutTexture, RoundsUpToPowersOfTwoOnlyWhenAsked) {
    auto exact = LayoutTexture(513, 401, false);
    EXPECT_EQ(exact.width, 513);
    EXPECT_EQ(exact.height, 401);
    EXPECT_EQ(exact.uScale, 1.0f);
    // 513 rounds up to 1024, so the picture fills 513 / 1024 of the width, while 256 is a power of
    // two already and keeps the scale 1.
    auto rounded = LayoutTexture(513, 256, true);
    EXPECT_EQ(rounded.width, 1024);
    EXPECT_EQ(rounded.height, 256);
    EXPECT_FLOAT_EQ(rounded.uScale, 513.0f / 1024.0f);
    EXPECT_EQ(rounded.vScale, 1.0f);
}

TEST(CopyTexturePixels, SwapsRedAndBlueForBgraAndRepeatsTheEdgesIntoPadding) {
    auto image = Picture(3, 2);
    // The width 3 becomes 4 and the height stays 2. A row is therefore 4 texels in the texture but
    // 3 pixels in the picture, hence the 4 and 3 in the offsets below.
    auto layout = LayoutTexture(3, 2, true);
    std::vector<uint8_t> texels(size_t(layout.width) * layout.height * 4);
    CopyTexturePixels(image->pixels, layout, texels.data(), size_t(layout.width) * 4, true);
    const auto& src = image->pixels.rgba;
    // Pixel 1, 1 of the picture.
    EXPECT_EQ(texels[(4 + 1) * 4 + 0], src[(3 + 1) * 4 + 2]);
    EXPECT_EQ(texels[(4 + 1) * 4 + 2], src[(3 + 1) * 4 + 0]);
    EXPECT_EQ(texels[(4 + 1) * 4 + 3], src[(3 + 1) * 4 + 3]);
    // The padding column repeats the picture's last column.
    EXPECT_EQ(texels[(4 + 3) * 4 + 1], src[(3 + 2) * 4 + 1]);
}

TEST(HasDrawablePixels, RefusesPicturesWhosePixelsDoNotMatchTheirSize) {
    EXPECT_TRUE(HasDrawablePixels(*Picture(4, 3)));
    EXPECT_FALSE(HasDrawablePixels(*rt::Make<gfx::TImage>()));
    auto shortPixels = Picture(4, 3);
    // One byte short: 47 of the 48 that 4 by 3 pixels need.
    shortPixels->pixels.rgba.pop_back();
    EXPECT_FALSE(HasDrawablePixels(*shortPixels));
    auto wrongSize = Picture(4, 3);
    wrongSize->width = 5;
    EXPECT_FALSE(HasDrawablePixels(*wrongSize));
    auto negative = Picture(4, 3);
    // Both widths agree, so comparing them does not reveal the fault; a negative size has to be
    // refused by itself.
    negative->width = negative->pixels.width = -4;
    EXPECT_FALSE(HasDrawablePixels(*negative));
}

}  // namespace
