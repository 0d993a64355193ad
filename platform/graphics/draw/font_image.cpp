/*
 * Unpacks the built-in one-bit glyphs into a single RGBA picture, laid out as a grid of equal
 * cells, on the first call and hands out that same picture afterwards.
 */
#include "graphics/draw/builtin_font.h"

namespace gfx::draw {

namespace {

TImage* BuildFontImage() {
    // Rounds up, so that a partly filled last row still gets its space: with 16 columns, 33 glyphs
    // would take 3 rows.
    constexpr int rows = (kFontGlyphCount + kFontAtlasColumns - 1) / kFontAtlasColumns;
    auto* image = new TImage;
    // The process's own reference, never released: frames that hold the font hold it only
    // until they are drawn.
    image->Retain();
    image->width = kFontAtlasColumns * kFontGlyphWidth;
    image->height = rows * kFontGlyphHeight;
    image->flags = 0;
    image->pixels.width = image->width;
    image->pixels.height = image->height;
    image->pixels.hasAlpha = true;
    image->pixels.rgba.assign(size_t(image->width) * image->height * 4, 0);
    for (int glyph = 0; glyph < kFontGlyphCount; ++glyph) {
        int left = (glyph % kFontAtlasColumns) * kFontGlyphWidth;
        int top = (glyph / kFontAtlasColumns) * kFontGlyphHeight;
        for (int y = 0; y < kFontGlyphHeight; ++y) {
            uint8_t bits = kBuiltinFontGlyphs[glyph][y];
            for (int x = 0; x < kFontGlyphWidth; ++x) {
                // The highest bit is the leftmost pixel: 0xC0 sets x = 0 and 1 and leaves the rest
                // transparent.
                if (!(bits & (0x80 >> x))) continue;
                uint8_t* p = &image->pixels.rgba[(size_t(top + y) * image->width + left + x) * 4];
                p[0] = p[1] = p[2] = p[3] = 255;
            }
        }
    }
    return image;
}

}  // namespace

TImage& BuiltinFontImage() {
    static TImage* image = BuildFontImage();
    return *image;
}

}  // namespace gfx::draw
