/*
 * Builds a complete BMP file in memory. EncodeBmp works out the palette, the header sizes and the
 * pixel offset, gets the rows from PixelData, and only then writes, because the file header at the
 * front states sizes known at the end. Up to 8 bits a pixel, the same palette vector gives both
 * the indices in the rows and the stored colour table, so the two agree.
 */
#include <bit>
#include <cstdlib>

#include "picture_writers.h"

namespace picture_writers {

namespace {

void Put16(Bytes& out, unsigned value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}
void Put32(Bytes& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An 8-bit channel value placed into a bit-field mask, rounded to the field's width.
uint32_t IntoMask(uint8_t value, uint32_t mask) {
    // An absent field adds nothing. Without this return the shift below would be 32, which is
    // undefined for a 32-bit value.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t top = mask >> shift;
    // For value 128 and mask 0x7C00, shift is 10 and top is 31: (128 * 31 + 127) / 255 = 16,
    // placed as 0x4000. The 64-bit product leaves room for wide masks.
    return static_cast<uint32_t>((uint64_t{value} * top + 127) / 255) << shift;
}

std::vector<int> Indices(const Picture& picture, const std::vector<uint32_t>& palette, int y) {
    std::vector<int> row;
    for (int x = 0; x < picture.width; ++x) {
        row.push_back(static_cast<int>(PaletteIndex(palette, picture.At(x, y))));
    }
    return row;
}

// One row of run-length data: runs of equal pixels, literal stretches of three or more
// where they do not repeat, then the end-of-row code.
void RunLengthRow(const std::vector<int>& row, bool nibbles, Bytes& out) {
    const size_t width = row.size();
    size_t i = 0;
    while (i < width) {
        size_t run = 1;
        while (i + run < width && row[i + run] == row[i] && run < 255) ++run;
        // A literal stretch stops before a pixel that starts a run. The row 1 2 3 4 4 in 8-bit
        // form gives a stretch of three, written 0 3 1 2 3 and a padding 0, then the run 2 4.
        size_t literal = 0;
        while (run == 1 && i + literal < width && literal < 255 &&
               !(i + literal + 1 < width && row[i + literal] == row[i + literal + 1])) {
            ++literal;
        }
        // After a zero byte the values 0, 1 and 2 are control codes, so a literal count must be at
        // least 3. Shorter stretches go out as runs of one.
        if (literal >= 3) {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(literal));
            const size_t start = out.size();
            for (size_t k = 0; k < literal; ++k) {
                if (!nibbles) {
                    out.push_back(static_cast<uint8_t>(row[i + k]));
                } else if (k % 2 == 0) {
                    // The first pixel of each pair takes the high half of the byte, and the next
                    // one fills the low half.
                    out.push_back(static_cast<uint8_t>(row[i + k] << 4));
                } else {
                    out.back() |= static_cast<uint8_t>(row[i + k]);
                }
            }
            // Literal data must fill whole 16-bit words: five 4-bit pixels take three bytes and
            // get one more.
            if ((out.size() - start) % 2) out.push_back(0);
            i += literal;
        } else {
            out.push_back(static_cast<uint8_t>(run));
            // A 4-bit run alternates between the two halves of its byte, so both hold the same
            // index.
            out.push_back(static_cast<uint8_t>(nibbles ? row[i] << 4 | row[i] : row[i]));
            i += run;
        }
    }
    out.push_back(0);
    out.push_back(0);
}

Bytes PixelData(const Picture& picture, const BmpOptions& options, const std::vector<uint32_t>& palette) {
    Bytes out;
    const bool runLength = options.compression == 1 || options.compression == 2;
    for (int i = 0; i < picture.height; ++i) {
        // BMP stores the bottom row first unless the file is top-down: with height 3, the first
        // row written is y = 2.
        const int y = options.topDown ? i : picture.height - 1 - i;
        if (runLength) {
            RunLengthRow(Indices(picture, palette, y), options.compression == 2, out);
            // Run-length rows end in their own code and skip the four-byte padding below.
            continue;
        }
        // Padding is measured from here: three 24-bit pixels make 9 bytes and grow to 12.
        const size_t start = out.size();
        if (options.bits <= 8) {
            int used = 0;
            for (int index : Indices(picture, palette, y)) {
                if (used % 8 == 0) out.push_back(0);
                // Indices fill each byte from the top. At 4 bits, index 10 is shifted by 4 and
                // index 3 by 0, giving 0xA3.
                out.back() |= static_cast<uint8_t>(index << (8 - options.bits - used % 8));
                used += options.bits;
            }
        }
        for (int x = 0; options.bits > 8 && x < picture.width; ++x) {
            const uint8_t* p = picture.At(x, y);
            if (options.bits == 24) {
                out.insert(out.end(), {p[2], p[1], p[0]});
                continue;
            }
            const bool fields = options.compression == 3 || options.compression == 6;
            const uint32_t* masks = options.masks;
            // Without bit-fields, 16-bit pixels use five bits a channel and 32-bit pixels leave
            // the top byte zero, so alpha is lost in both.
            const uint32_t value =
                fields ? IntoMask(p[0], masks[0]) | IntoMask(p[1], masks[1]) | IntoMask(p[2], masks[2]) |
                             IntoMask(p[3], masks[3])
                       : options.bits == 16 ? IntoMask(p[0], 0x7C00) | IntoMask(p[1], 0x3E0) | IntoMask(p[2], 0x1F)
                                            : uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
            if (options.bits == 16) {
                Put16(out, value);
            } else {
                Put32(out, value);
            }
        }
        while ((out.size() - start) % 4) out.push_back(0);
    }
    // Follows the last row's end code with the code that ends the bitmap.
    if (runLength) out.insert(out.end(), {0, 1});
    return out;
}

}  // namespace

Bytes EncodeBmp(const Picture& picture, const BmpOptions& options) {
    const std::vector<uint32_t> palette = options.bits <= 8 ? DistinctColours(picture) : std::vector<uint32_t>{};
    if (palette.size() > (1u << options.bits)) std::abort();
    const bool core = options.headerBytes == 12;
    const bool fields = options.compression == 3 || options.compression == 6;
    // Only the 40-byte header has its masks appended, 12 bytes for three or 16 for four. Longer
    // headers have room for them inside.
    const int masksAfterHeader = options.headerBytes == 40 && fields ? (options.compression == 6 ? 16 : 12) : 0;
    // The core header has no field for a colour count, so its table always has the full 2^bits
    // entries, with black filling the spare ones.
    const size_t paletteEntries = core ? (palette.empty() ? 0 : size_t{1} << options.bits) : palette.size();
    // Five colours at 4 bits give 14 + 40 + 5 * 4 = 74. The core form also gives 74, as 14 + 12 +
    // 16 * 3.
    const size_t pixelOffset = 14 + options.headerBytes + masksAfterHeader + paletteEntries * (core ? 3 : 4);
    const Bytes pixels = options.pixelData.empty() ? PixelData(picture, options, palette) : options.pixelData;

    Bytes out = {'B', 'M'};
    Put32(out, static_cast<uint32_t>(pixelOffset + pixels.size()));
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(pixelOffset));
    Put32(out, options.headerBytes);
    if (core) {
        Put16(out, picture.width);
        Put16(out, picture.height);
        Put16(out, 1);
        Put16(out, options.bits);
    } else {
        Put32(out, picture.width);
        // A negative height marks top-down rows. It is stored in two's complement, so -2 becomes
        // FE FF FF FF.
        Put32(out, options.topDown ? -picture.height : picture.height);
        Put16(out, 1);
        Put16(out, options.bits);
        Put32(out, options.compression);
        Put32(out, static_cast<uint32_t>(pixels.size()));
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, static_cast<uint32_t>(palette.size()));
        Put32(out, 0);
        const int maskFields = options.headerBytes == 40 ? masksAfterHeader / 4 : options.headerBytes >= 56 ? 4 : 3;
        // Headers beyond 40 bytes contain the mask fields whatever the compression, so they are
        // written as zeros when unused.
        for (int m = 0; m < maskFields && (fields || options.headerBytes > 40); ++m) Put32(out, fields ? options.masks[m] : 0);
        // Zero-fills what is left of the longer headers, so that the palette starts where
        // pixelOffset assumes.
        out.resize(14 + options.headerBytes + masksAfterHeader, 0);
    }
    for (size_t i = 0; i < paletteEntries; ++i) {
        const uint32_t colour = i < palette.size() ? palette[i] : 0;
        // Palette colours have red in the top byte, so these shifts yield blue, green, red.
        // Colours differing only in alpha keep separate but identical entries.
        out.insert(out.end(), {static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour >> 16),
                               static_cast<uint8_t>(colour >> 24)});
        if (!core) out.push_back(0);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

}  // namespace picture_writers
