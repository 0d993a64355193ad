/*
 * Checks a picture's pixels, works out the texture size for them and writes them into memory laid
 * out with the device's row pitch. The copy does no bounds checks on the pixels, so it relies on
 * sizes that HasDrawablePixels accepts.
 */
#include "graphics/draw/texture_pixels.h"

#include <algorithm>

namespace gfx::draw {

namespace {

// 300 gives 512, and 256 stays 256. Values must not exceed 2^30, the largest power an int holds.
int NextPowerOfTwo(int value) {
    int result = 1;
    while (result < value) result <<= 1;
    return result;
}

}  // namespace

bool HasDrawablePixels(const TImage& image) {
    const Pixmap& p = image.pixels;
    return image.width > 0 && image.height > 0 && p.width == image.width &&
           p.height == image.height && image.width <= kMaxPictureSide &&
           image.height <= kMaxPictureSide &&
           p.rgba.size() == size_t(p.width) * size_t(p.height) * 4;
}

TextureLayout LayoutTexture(int width, int height, bool powerOfTwo) {
    TextureLayout layout;
    layout.width = powerOfTwo ? NextPowerOfTwo(width) : width;
    layout.height = powerOfTwo ? NextPowerOfTwo(height) : height;
    // A width of 300 in a texture of 512 gives about 0.586, where the picture ends and the padding
    // begins.
    layout.uScale = float(width) / float(layout.width);
    layout.vScale = float(height) / float(layout.height);
    return layout;
}

void CopyTexturePixels(const Pixmap& pixels, const TextureLayout& layout, uint8_t* target,
                       size_t pitch, bool bgra) {
    for (int y = 0; y < layout.height; ++y) {
        // Rows past the picture's last read that last row again.
        const uint8_t* source = &pixels.rgba[size_t(std::min(y, pixels.height - 1)) * pixels.width * 4];
        uint8_t* row = target + size_t(y) * pitch;
        for (int x = 0; x < layout.width; ++x) {
            const uint8_t* s = source + size_t(std::min(x, pixels.width - 1)) * 4;
            uint8_t* d = row + size_t(x) * 4;
            d[0] = bgra ? s[2] : s[0];
            d[1] = s[1];
            d[2] = bgra ? s[0] : s[2];
            d[3] = s[3];
        }
    }
}

}  // namespace gfx::draw
