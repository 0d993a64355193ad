// BMP: 1, 4 and 8 bits through a palette, 16, 24 and 32 bits direct or through bit-field
// masks, RLE8 and RLE4, bottom-up and top-down; OS/2 core headers and Windows headers up
// to version 5.
#include <bit>
#include <climits>
#include <cstdint>

#include "graphics/picture/picture_readers.h"
#include "graphics/picture/pixmap_size.h"

namespace gfx::picture {

namespace {

// The information header starts here, and the fixed offsets below count from the start of the
// file: the width at 18 is 14 plus the 4 bytes of the header's size field.
constexpr size_t kFileHeaderBytes = 14;

enum Compression : uint32_t { Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

// One colour channel as a mask over the pixel value, scaled to 8 bits.
struct Channel {
    // Set by MakeChannel. A channel left at its defaults must not be read, since zero bits would
    // make From divide by zero.
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    uint8_t From(uint32_t value) const {
        const uint32_t field = (value & mask) >> shift;
        // Wider channels keep their top 8 bits.
        if (bits >= 8) return static_cast<uint8_t>(field >> (bits - 8));
        const uint32_t top = (1u << bits) - 1;
        // Rounds to the nearest, so that a full field reaches 255. With 5 bits, 16 gives (4080 +
        // 15) / 31 = 132 and 31 gives 255.
        return static_cast<uint8_t>((field * 255 + top / 2) / top);
    }
};

// A mask is usable when it is one run of set bits inside the pixel, but not all of it.
bool MakeChannel(uint32_t mask, int pixelBits, Channel& channel) {
    // Computed in 64 bits, because a shift by 32 would be undefined in a 32-bit value.
    const uint64_t pixelOnes = (uint64_t{1} << pixelBits) - 1;
    if (mask == 0 || mask > pixelOnes || mask == pixelOnes) return false;
    channel.mask = mask;
    channel.shift = std::countr_zero(mask);
    const uint32_t run = mask >> channel.shift;
    // Adding one to an unbroken run of ones clears them all. 0x7C00 shifts down to 31, and 31 & 32
    // is 0; a broken run such as 5 gives 5 & 6 = 4 and is refused.
    if ((run & (run + 1)) != 0) return false;
    channel.bits = std::popcount(run);
    return true;
}

// Filled by ReadLayout and then read by the decoders, which rely on its checks of size, depth and
// compression.
struct BmpLayout {
    int64_t width = 0;
    int64_t height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = Uncompressed;
    // Palette entries as RGBA, at most 256.
    uint32_t paletteSize = 0;
    uint8_t palette[256][4] = {};
    Channel red, green, blue, alpha;
    bool hasAlpha = false;
    // Taken from the file as it stands, so the decoders' callers or loops check it with Holds
    // before reading pixels.
    uint64_t pixelOffset = 0;
};

// The count must be at most 256, which callers ensure by passing no more than 1 << bits with bits
// up to 8. Entries are stored blue, green, red; a fourth byte, where there is one, is ignored and
// the colour is made opaque.
bool ReadPalette(ByteView file, uint64_t offset, uint32_t count, uint32_t entryBytes, BmpLayout& layout) {
    if (!file.Holds(offset, uint64_t{count} * entryBytes)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* entry = file.data + offset + uint64_t{i} * entryBytes;
        layout.palette[i][0] = entry[2];
        layout.palette[i][1] = entry[1];
        layout.palette[i][2] = entry[0];
        layout.palette[i][3] = 255;
    }
    layout.paletteSize = count;
    return true;
}

// The depth must already be in the layout, since each mask is checked against it.
bool ReadMasks(ByteView file, uint64_t offset, bool withAlpha, BmpLayout& layout) {
    if (!file.Holds(offset, withAlpha ? 16 : 12)) return false;
    const uint32_t alphaMask = withAlpha ? file.U32(offset + 12) : 0;
    if (!MakeChannel(file.U32(offset), layout.bits, layout.red) ||
        !MakeChannel(file.U32(offset + 4), layout.bits, layout.green) ||
        !MakeChannel(file.U32(offset + 8), layout.bits, layout.blue)) {
        return false;
    }
    // An alpha mask of zero means an opaque picture, while a colour mask of zero is refused above.
    if (alphaMask == 0) return true;
    layout.hasAlpha = true;
    return MakeChannel(alphaMask, layout.bits, layout.alpha);
}

// At 16 bits each channel takes 5 bits and the top bit is ignored. At 32 bits the top byte is
// ignored, so the picture has no alpha.
bool DefaultMasks(BmpLayout& layout) {
    if (layout.bits == 16) {
        return MakeChannel(0x7C00, 16, layout.red) && MakeChannel(0x03E0, 16, layout.green) &&
               MakeChannel(0x001F, 16, layout.blue);
    }
    return MakeChannel(0xFF0000, 32, layout.red) && MakeChannel(0x00FF00, 32, layout.green) &&
           MakeChannel(0x0000FF, 32, layout.blue);
}

bool ValidBitsAndCompression(const BmpLayout& layout) {
    switch (layout.compression) {
        case Uncompressed:
            return layout.bits == 1 || layout.bits == 4 || layout.bits == 8 || layout.bits == 16 ||
                   layout.bits == 24 || layout.bits == 32;
        // Run-length data is accepted bottom-up only.
        case Rle8: return layout.bits == 8 && !layout.topDown;
        case Rle4: return layout.bits == 4 && !layout.topDown;
        case BitFields:
        case AlphaBitFields: return layout.bits == 16 || layout.bits == 32;
        default: return false;
    }
}

bool ReadLayout(ByteView file, BmpLayout& layout) {
    // The extra 4 bytes cover the header's own size, read just below.
    if (!file.Holds(0, kFileHeaderBytes + 4)) return false;
    layout.pixelOffset = file.U32(10);
    const uint32_t headerBytes = file.U32(kFileHeaderBytes);
    // From here on, fields inside the header need no check of their own, once its size is known to
    // be one of those accepted.
    if (!file.Holds(kFileHeaderBytes, headerBytes)) return false;
    uint64_t next = kFileHeaderBytes + uint64_t{headerBytes};

    // This short header has 16-bit sizes and no compression field, so the layout keeps its
    // defaults of uncompressed and bottom-up. Its palette entries take 3 bytes, not 4.
    if (headerBytes == 12) {
        layout.width = file.U16(18);
        layout.height = file.U16(20);
        layout.bits = file.U16(24);
        if (!ValidBitsAndCompression(layout) || !AcceptablePictureSize(layout.width, layout.height)) return false;
        // 24-bit pixels need no masks, because DecodeRow takes their bytes directly.
        if (layout.bits > 8) return layout.bits == 24 || DefaultMasks(layout);
        return ReadPalette(file, next, 1u << layout.bits, 3, layout);
    }
    if (headerBytes != 40 && headerBytes != 52 && headerBytes != 56 && headerBytes != 108 && headerBytes != 124) {
        return false;
    }
    layout.width = static_cast<int32_t>(file.U32(18));
    const int32_t height = static_cast<int32_t>(file.U32(22));
    if (height == INT_MIN) return false;
    // A negative height marks rows stored from the top: -480 means 480 rows, top-down.
    layout.topDown = height < 0;
    layout.height = height < 0 ? -int64_t{height} : height;
    layout.bits = file.U16(28);
    layout.compression = file.U32(30);
    if (!ValidBitsAndCompression(layout) || !AcceptablePictureSize(layout.width, layout.height)) return false;

    if (layout.compression == BitFields || layout.compression == AlphaBitFields) {
        // Version 1 headers keep the masks after the header, later ones inside it.
        const bool withAlpha = layout.compression == AlphaBitFields || headerBytes >= 56;
        // Both cases come to byte 54: the 40-byte header ends there, and the longer ones hold
        // their masks there.
        const uint64_t masksAt = headerBytes == 40 ? next : kFileHeaderBytes + 40;
        if (headerBytes == 40) next += layout.compression == AlphaBitFields ? 16 : 12;
        if (!ReadMasks(file, masksAt, withAlpha, layout)) return false;
    } else if (layout.bits == 16 || layout.bits == 32) {
        if (!DefaultMasks(layout)) return false;
    }
    // A palette in a direct-colour file is ignored.
    if (layout.bits > 8) return true;
    const uint32_t colours = file.U32(46);
    const uint32_t most = 1u << layout.bits;
    // At 4 bits, a count of 0 or 300 reads 16 entries and a count of 10 reads 10. With 10, a pixel
    // of index 12 later fails the decode.
    return ReadPalette(file, next, colours == 0 || colours > most ? most : colours, 4, layout);
}

// ---- Pixels -----------------------------------------------------------------------------

uint8_t* RowOf(const BmpLayout& layout, Pixmap& pixmap, int64_t fileRow) {
    // In a bottom-up picture 3 rows high, file row 0 lands in row 2.
    const int64_t row = layout.topDown ? fileRow : layout.height - 1 - fileRow;
    return pixmap.rgba.data() + row * layout.width * 4;
}

// An index past the palette is an error that fails the whole picture, not a black pixel.
bool PutIndex(const BmpLayout& layout, uint32_t index, uint8_t* out) {
    if (index >= layout.paletteSize) return false;
    const uint8_t* colour = layout.palette[index];
    out[0] = colour[0];
    out[1] = colour[1];
    out[2] = colour[2];
    out[3] = colour[3];
    return true;
}

void PutMasked(const BmpLayout& layout, uint32_t value, uint8_t* out) {
    out[0] = layout.red.From(value);
    out[1] = layout.green.From(value);
    out[2] = layout.blue.From(value);
    out[3] = layout.hasAlpha ? layout.alpha.From(value) : 255;
}

// Decodes one row of packed pixels. The caller must have checked that the row's bytes are in the
// file, as nothing is checked here but palette indices.
bool DecodeRow(const BmpLayout& layout, const uint8_t* in, uint8_t* out) {
    for (int64_t x = 0; x < layout.width; ++x, out += 4) {
        switch (layout.bits) {
            case 1:
                // The leftmost pixel is the highest bit: pixel 9 is bit 6 of byte 1.
                if (!PutIndex(layout, (in[x >> 3] >> (7 - (x & 7))) & 1, out)) return false;
                break;
            case 4:
                // Even pixels take the high half of the byte, odd ones the low half.
                if (!PutIndex(layout, (in[x >> 1] >> ((x & 1) ? 0 : 4)) & 15, out)) return false;
                break;
            case 8:
                if (!PutIndex(layout, in[x], out)) return false;
                break;
            case 16: PutMasked(layout, static_cast<uint32_t>(in[2 * x] | in[2 * x + 1] << 8), out); break;
            case 24:
                out[0] = in[3 * x + 2];
                out[1] = in[3 * x + 1];
                out[2] = in[3 * x];
                out[3] = 255;
                break;
            // 32 bits is the one depth left after ValidBitsAndCompression.
            default: {
                const uint8_t* p = in + 4 * x;
                PutMasked(layout, static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                      static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24,
                          out);
            }
        }
    }
    return true;
}

// Rounded up to whole bytes: 5 pixels of 4 bits take 3 bytes.
uint64_t RowBytes(const BmpLayout& layout) { return (static_cast<uint64_t>(layout.width) * layout.bits + 7) / 8; }
// Rows start at multiples of 4 bytes: 3 pixels of 24 bits fill 9 bytes and the next row starts at
// 12.
uint64_t RowStride(const BmpLayout& layout) { return (RowBytes(layout) + 3) / 4 * 4; }

// The last row's padding is often left out.
bool HoldsEveryRow(ByteView file, const BmpLayout& layout) {
    return file.Holds(layout.pixelOffset, RowStride(layout) * (layout.height - 1) + RowBytes(layout));
}

// The file holds every row (HoldsEveryRow).
bool DecodeUncompressed(ByteView file, const BmpLayout& layout, Pixmap& pixmap) {
    const uint64_t stride = RowStride(layout);
    for (int64_t y = 0; y < layout.height; ++y) {
        if (!DecodeRow(layout, file.data + layout.pixelOffset + y * stride, RowOf(layout, pixmap, y))) return false;
    }
    return true;
}

// Run-length data: runs and literal stretches may not leave the row, moves may not leave
// the picture, and the data must end with its end-of-picture code. Pixels that a move
// skips stay fully transparent.
bool DecodeRunLength(ByteView file, const BmpLayout& layout, Pixmap& pixmap) {
    const bool nibbles = layout.compression == Rle4;
    uint64_t at = layout.pixelOffset;
    int64_t x = 0;
    int64_t y = 0;
    auto indexAt = [nibbles](uint8_t byte, int64_t i) -> uint32_t {
        // In Rle4 a run alternates between the halves of its byte, so 0x12 paints 1, 2, 1, 2.
        // Counting starts with each run, not with the picture's column.
        return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 15) : byte;
    };
    // Each code is a pair of bytes: a count above zero starts a run, and a zero count makes the
    // second byte a command or a literal length.
    while (file.Holds(at, 2)) {
        const uint8_t count = file.data[at];
        const uint8_t code = file.data[at + 1];
        at += 2;
        if (count > 0) {
            // The row is checked here and not at the end-of-line code, because a picture may end
            // its last line before the end-of-picture code, which leaves y equal to the height.
            if (y >= layout.height || x + count > layout.width) return false;
            uint8_t* out = RowOf(layout, pixmap, y) + x * 4;
            for (int64_t i = 0; i < count; ++i, out += 4) {
                if (!PutIndex(layout, indexAt(code, i), out)) return false;
            }
            x += count;
        } else if (code == 0) {
            x = 0;
            ++y;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (!file.Holds(at, 2)) return false;
            // Both distances are unsigned, so a move goes right and down, never back.
            x += file.data[at];
            y += file.data[at + 1];
            at += 2;
            // x may equal the width, as after a full row; a run or literal there is refused by its
            // own check.
            if (x > layout.width || y >= layout.height) return false;
        } else {
            // Codes from 3 up give the number of literal pixels. In Rle4, 5 pixels take 3 bytes.
            const uint64_t bytes = nibbles ? (code + 1) / 2 : code;
            if (y >= layout.height || x + code > layout.width || !file.Holds(at, bytes)) return false;
            uint8_t* out = RowOf(layout, pixmap, y) + x * 4;
            for (int64_t i = 0; i < code; ++i, out += 4) {
                const uint8_t byte = file.data[at + (nibbles ? i / 2 : i)];
                if (!PutIndex(layout, indexAt(byte, i), out)) return false;
            }
            x += code;
            // Literal stretches are padded to an even length, so 3 bytes advance by 4.
            at += (bytes + 1) / 2 * 2;
        }
    }
    // The data ran out before the end-of-picture code.
    return false;
}

}  // namespace

bool IsBmp(ByteView file) { return file.size >= 2 && file.data[0] == 'B' && file.data[1] == 'M'; }

// The pixmap is sized after the layout is accepted and before any row is decoded, since RowOf
// points straight into its storage. On failure it may hold a partly decoded picture, so the result
// must be checked before it is used.
bool ReadBmp(ByteView file, Pixmap& pixmap) {
    BmpLayout layout;
    if (!ReadLayout(file, layout)) return false;
    const bool runLength = layout.compression == Rle8 || layout.compression == Rle4;
    // Before the pixels are allocated, so that a short file cannot claim a large picture.
    if (!runLength && !HoldsEveryRow(file, layout)) return false;
    if (!SizePixmap(pixmap, layout.width, layout.height, layout.hasAlpha)) return false;
    return runLength ? DecodeRunLength(file, layout, pixmap) : DecodeUncompressed(file, layout, pixmap);
}

}  // namespace gfx::picture
