// A decoded picture: 8-bit RGBA, rows top to bottom, no padding.
#pragma once

#include <cstdint>
#include <vector>

namespace gfx {

// Pictures larger than this are refused before anything is allocated.
constexpr int64_t kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = 64LL * 1024 * 1024;

struct Pixmap {
    int width = 0;
    int height = 0;
    // Whether the source format had an alpha channel (PNG with alpha or tRNS, TGA with
    // alpha bits, 32-bit BMP with an alpha mask); masking applies only where it had none.
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;
};

}  // namespace gfx
