// The 2D module's built-in bitmap font: one 8x16 glyph for each code 32 to 127.
#pragma once

#include <cstdint>

#include "graphics/image.h"

namespace gfx::draw {

constexpr int kFontFirstCode = 32;
constexpr int kFontGlyphCount = 96;
constexpr int kFontGlyphWidth = 8;
constexpr int kFontGlyphHeight = 16;
constexpr int kFontAtlasColumns = 16;

extern const uint8_t kBuiltinFontGlyphs[kFontGlyphCount][kFontGlyphHeight];

// All glyphs in one picture, kFontAtlasColumns to a row: opaque white where a glyph is
// set, transparent elsewhere, drawn unfiltered. Made on first use and kept for the
// process's life, so that no driver frees its texture while the process is ending.
TImage& BuiltinFontImage();

}  // namespace gfx::draw
