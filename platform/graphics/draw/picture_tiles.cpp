/*
 * Cuts a picture into pieces row by row, copies each piece's pixels into a picture of its own and
 * leaves the set in the big picture's driver slot. The owner pointer beside the slot tells whether
 * it holds such a set, so it is compared before the cast and stored together with the slot. A
 * later call with the same side returns the kept set.
 */
#include "graphics/draw/picture_tiles.h"

#include <algorithm>
#include <cstring>

namespace gfx::draw {

namespace {

// Marks a picture's driver slot as holding its tiles.
const char kTilesOwner = 0;

rt::Ref<TImage> CutTile(const TImage& image, int left, int top, int width, int height) {
    auto tile = rt::Make<TImage>();
    tile->width = tile->pixels.width = width;
    tile->height = tile->pixels.height = height;
    tile->flags = image.flags;
    tile->pixels.hasAlpha = image.pixels.hasAlpha;
    tile->pixels.rgba.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // The source steps by the big picture's width, while the tile's rows are packed at its
        // own.
        std::memcpy(&tile->pixels.rgba[size_t(y) * width * 4],
                    &image.pixels.rgba[(size_t(top + y) * image.width + left) * 4],
                    size_t(width) * 4);
    }
    return tile;
}

}  // namespace

const PictureTiles& TilesOf(TImage& image, int side) {
    auto* kept = image.driverPictureOwner == &kTilesOwner
                     ? static_cast<PictureTiles*>(image.driverPicture.get())
                     : nullptr;
    // Another side cuts anew and frees the old set, which ends references returned earlier.
    if (kept && kept->side == side) return *kept;
    auto cut = std::make_unique<PictureTiles>();
    cut->side = side;
    for (int top = 0; top < image.height; top += side) {
        for (int left = 0; left < image.width; left += side) {
            // With side 1024, a width of 2500 gives tiles 1024, 1024 and 452 wide.
            int width = std::min(side, image.width - left);
            int height = std::min(side, image.height - top);
            cut->tiles.push_back({CutTile(image, left, top, width, height), left, top});
        }
    }
    image.driverPicture = std::move(cut);
    image.driverPictureOwner = &kTilesOwner;
    return *static_cast<PictureTiles*>(image.driverPicture.get());
}

}  // namespace gfx::draw
