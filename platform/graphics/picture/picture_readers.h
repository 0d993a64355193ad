// The picture readers. Each decodes a whole file held in memory straight into pixmap
// (8-bit RGBA, rows top to bottom) and answers whether it could; on false the pixmap's
// content means nothing. None of them trusts a single field of the file.
#pragma once

#include "graphics/picture/byte_view.h"
#include "graphics/pixmap.h"

namespace gfx::picture {

bool IsPng(ByteView file);
bool IsJpeg(ByteView file);
bool IsBmp(ByteView file);
// TGA has no signature: this only says the header is one that the reader would accept.
bool IsTga(ByteView file);

bool ReadPng(ByteView file, Pixmap& pixmap);
bool ReadJpeg(ByteView file, Pixmap& pixmap);
bool ReadBmp(ByteView file, Pixmap& pixmap);
bool ReadTga(ByteView file, Pixmap& pixmap);

// Picks the reader by the file's content, never by its name, and decodes with it.
bool DecodePicture(ByteView file, Pixmap& pixmap);

}  // namespace gfx::picture
