/*
 * Bounds a picture's sides and area, and sizes its pixel buffer only after repeating that check.
 */
#include "graphics/picture/pixmap_size.h"

#include <cstddef>

namespace gfx::picture {

bool AcceptablePictureSize(int64_t width, int64_t height) {
    // Both sides are bounded before they are multiplied, so the product is at most 16384 * 16384.
    return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

bool SizePixmap(Pixmap& pixmap, int64_t width, int64_t height, bool hasAlpha) {
    if (!AcceptablePictureSize(width, height)) return false;
    pixmap.width = static_cast<int>(width);
    pixmap.height = static_cast<int>(height);
    pixmap.hasAlpha = hasAlpha;
    pixmap.rgba.resize(static_cast<size_t>(width * height * 4));
    return true;
}

}  // namespace gfx::picture
