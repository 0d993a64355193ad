// Turning a picture's pixels into a texture's: size rounding for devices that need
// powers of two, and the copy in the byte order the device takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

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

// What a device takes as a texture.
struct TextureLimits {
    bool powerOfTwo = true;
    int maxSide = 0;
};

// The driver's own part of image: the one that owner made for it before, else one that
// upload(layout) makes now, which image then keeps. Null when the picture is larger than
// the limits allow or the upload fails.
template <class Picture, class Upload>
Picture* UploadedPicture(TImage& image, const void* owner, const TextureLimits& limits,
                         Upload upload) {
    if (image.driverPictureOwner == owner) return static_cast<Picture*>(image.driverPicture.get());
    if (image.width > limits.maxSide || image.height > limits.maxSide) return nullptr;
    std::unique_ptr<Picture> made =
        upload(LayoutTexture(image.width, image.height, limits.powerOfTwo));
    if (!made) return nullptr;
    Picture* picture = made.get();
    image.driverPicture = std::move(made);
    image.driverPictureOwner = owner;
    return picture;
}

}  // namespace gfx::draw
