#include "graphics/picture/picture_readers.h"

namespace gfx::picture {

bool DecodePicture(ByteView file, Pixmap& pixmap) {
    if (IsPng(file)) return ReadPng(file, pixmap);
    if (IsJpeg(file)) return ReadJpeg(file, pixmap);
    if (IsBmp(file)) return ReadBmp(file, pixmap);
    // Last, since any file whose first bytes happen to look like a TGA header passes.
    if (IsTga(file)) return ReadTga(file, pixmap);
    return false;
}

}  // namespace gfx::picture
