// Turning a picture's pixels into a texture's: size rounding for devices that need
// powers of two, and the copy in the byte order the device takes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/image.h"

namespace gfx::draw {

struct TextureLayout {
    int width = 0, height = 0;
    // The picture's share of the texture across and down.
    float uScale = 1, vScale = 1;
};

// Whether the picture's pixels are whole and match its size; a driver draws nothing else.
bool HasDrawablePixels(const TImage& image);

TextureLayout LayoutTexture(int width, int height, bool powerOfTwo);

// The picture's pixels into a texture of layout's size, each row pitch bytes; bgra swaps
// red and blue. Padding repeats the last column and row, so that filtering at the
// picture's edge sees the edge itself, as clamping to a texture of its own size would.
void CopyTexturePixels(const Pixmap& pixels, const TextureLayout& layout, uint8_t* target,
                       size_t pitch, bool bgra);

// The driver's own part of a picture, when it was made by owner.
template <class T>
T* CachedPicture(TImage& image, const void* owner) {
    if (image.driverPictureOwner != owner) return nullptr;
    return static_cast<T*>(image.driverPicture.get());
}

}  // namespace gfx::draw
