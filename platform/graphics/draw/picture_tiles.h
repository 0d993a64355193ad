// Pictures larger than a texture can be are drawn in tiles: square pieces no larger than
// the driver allows, each a picture of its own. They are cut on first use and kept in the
// big picture's driver slot, so that they go with it.
#pragma once

#include <vector>

#include "graphics/image.h"
#include "runtime/object.h"

namespace gfx::draw {

struct PictureTile {
    rt::Ref<TImage> image;
    // Where the tile lies in the big picture.
    int left, top;
};

class PictureTiles : public DriverPicture {
public:
    int side = 0;
    std::vector<PictureTile> tiles;
};

// The tiles of image, no larger than side across and down; image must have drawable pixels.
const PictureTiles& TilesOf(TImage& image, int side);

}  // namespace gfx::draw
