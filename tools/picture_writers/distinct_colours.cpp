/*
 * Lists a picture's colours and finds pixels in that list, using one packing for both so that they
 * agree. Alpha counts: equal red, green and blue with different alpha are two colours.
 */
#include <algorithm>

#include "picture_writers.h"

namespace picture_writers {

namespace {
uint32_t Packed(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }
}  // namespace

unsigned PaletteIndex(const std::vector<uint32_t>& palette, const uint8_t* pixel) {
    // A colour missing from the palette gives palette.size(), one past the last valid index.
    return static_cast<unsigned>(std::find(palette.begin(), palette.end(), Packed(pixel)) - palette.begin());
}

std::vector<uint32_t> DistinctColours(const Picture& picture) {
    std::vector<uint32_t> colours;
    for (size_t i = 0; i < picture.rgba.size(); i += 4) {
        const uint32_t colour = Packed(picture.rgba.data() + i);
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    }
    return colours;
}

}  // namespace picture_writers
