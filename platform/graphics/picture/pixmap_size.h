// The one place where a reader gets the memory for a picture's pixels.
#pragma once

#include <cstdint>

#include "graphics/pixmap.h"

namespace gfx::picture {

// Whether a picture of this size may be decoded at all: both sides at least 1 and within
// kMaxPictureSide, the whole within kMaxPicturePixels.
bool AcceptablePictureSize(int64_t width, int64_t height);

// Sizes pixmap for width x height RGBA pixels; false, with nothing allocated, when the size
// is not acceptable.
bool SizePixmap(Pixmap& pixmap, int64_t width, int64_t height, bool hasAlpha);

}  // namespace gfx::picture
