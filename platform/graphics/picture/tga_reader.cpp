// TGA: true-colour (15, 16, 24, 32 bits), colour-mapped (8 or 16-bit indices into a map of
// 15 to 32-bit entries) and grey (8 bits, or 16 with alpha); uncompressed or RLE; any of
// the four origins.
#include <cstdint>
#include <vector>

#include "graphics/picture/picture_readers.h"
#include "graphics/picture/pixmap_size.h"

namespace gfx::picture {

namespace {

constexpr size_t kHeaderBytes = 18;

// Each RLE type is its plain counterpart plus 8; BaseType and Rle both rely on that.
enum ImageType : uint8_t { Mapped = 1, TrueColour = 2, Grey = 3, RleMapped = 9, RleTrueColour = 10, RleGrey = 11 };

struct TgaHeader {
    uint8_t idBytes, mapType, imageType;
    uint16_t mapFirst, mapLength;
    uint8_t mapEntryBits;
    uint16_t width, height;
    uint8_t pixelBits, descriptor;

    // Drops the RLE bit, so 10 (RleTrueColour) gives 2 (TrueColour) and the pixel code needs no
    // separate RLE cases.
    uint8_t BaseType() const { return imageType & 7; }
    bool Rle() const { return imageType >= 9; }
    int AlphaBits() const { return descriptor & 15; }
    bool RightToLeft() const { return (descriptor & 0x10) != 0; }
    bool TopOrigin() const { return (descriptor & 0x20) != 0; }
};

// Reads the first 18 bytes unchecked, so the file must be known to hold kHeaderBytes; IsTga tests
// that first. Bytes 8 to 11 are passed over.
TgaHeader ParseHeader(ByteView file) {
    return TgaHeader{file.data[0],  file.data[1],  file.data[2],  file.U16(3),   file.U16(5), file.data[7],
                     file.U16(12), file.U16(14), file.data[16], file.data[17]};
}

// Entries take whole bytes: 15 bits round up to 2. The size counts for any picture that carries a
// map, even a true-colour one, because the pixels start after it.
uint64_t MapBytes(const TgaHeader& h) {
    return h.mapType == 1 ? uint64_t{h.mapLength} * ((h.mapEntryBits + 7) / 8) : 0;
}

bool IsColourBits(int bits) { return bits == 15 || bits == 16 || bits == 24 || bits == 32; }

bool ValidHeader(const TgaHeader& h) {
    if (h.mapType > 1 || h.width == 0 || h.height == 0 || (h.descriptor & 0xC0) != 0) return false;
    // Checked for every image type, since the entry size also decides where the pixels begin.
    if (h.mapType == 1 && !IsColourBits(h.mapEntryBits)) return false;
    switch (h.imageType) {
        case Mapped:
        case RleMapped: return h.mapType == 1 && (h.pixelBits == 8 || h.pixelBits == 16);
        case TrueColour:
        case RleTrueColour: return IsColourBits(h.pixelBits);
        case Grey:
        case RleGrey: return h.pixelBits == 8 || h.pixelBits == 16;
        default: return false;
    }
}

// A colour of 15 to 32 bits as stored, little-endian BGR(A), to RGBA.
void PutColour(const uint8_t* in, int bits, bool withAlpha, uint8_t* out) {
    if (bits <= 16) {
        const unsigned value = in[0] | in[1] << 8;
        // Scales 0..31 to 0..255, rounding to nearest: 16 gives (4080 + 15) / 31 = 132, and 31
        // gives exactly 255.
        auto expand = [](unsigned five) { return static_cast<uint8_t>((five * 255 + 15) / 31); };
        out[0] = expand((value >> 10) & 31);
        out[1] = expand((value >> 5) & 31);
        out[2] = expand(value & 31);
        // The top bit is the alpha of a 16-bit colour, and it counts only when the header declares
        // alpha; otherwise the pixel is opaque.
        out[3] = (withAlpha && bits == 16 && !(value & 0x8000)) ? 0 : 255;
        return;
    }
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    out[3] = (withAlpha && bits == 32) ? in[3] : 255;
}

struct TgaReader {
    // Held by reference, so the header must outlive the reader; in ReadTga both are locals.
    const TgaHeader& header;
    bool withAlpha;
    int pixelBytes;
    std::vector<uint8_t> map;  // RGBA entries

    bool ReadMap(ByteView file, uint64_t offset) {
        // Comes before the type test, so a map that the picture doesn't use must still lie inside
        // the file.
        if (!file.Holds(offset, MapBytes(header))) return false;
        if (header.BaseType() != Mapped) return true;
        map.resize(size_t{header.mapLength} * 4);
        for (size_t i = 0; i < header.mapLength; ++i) {
            PutColour(file.data + offset + i * ((header.mapEntryBits + 7) / 8), header.mapEntryBits, withAlpha,
                      map.data() + i * 4);
        }
        return true;
    }

    // One stored pixel to RGBA; false for an index outside the colour map.
    bool PutPixel(const uint8_t* in, uint8_t* out) const {
        switch (header.BaseType()) {
            case Mapped: {
                const unsigned index = header.pixelBits == 8 ? in[0] : in[0] | in[1] << 8;
                // The map covers indices from mapFirst on: with mapFirst 16 and mapLength 4, 16 to
                // 19 pass and 16 reads entry 0. Testing the lower bound first keeps the unsigned
                // subtraction from wrapping. An empty map refuses every index.
                if (index < header.mapFirst || index - header.mapFirst >= header.mapLength) return false;
                const uint8_t* entry = map.data() + size_t{index - header.mapFirst} * 4;
                out[0] = entry[0];
                out[1] = entry[1];
                out[2] = entry[2];
                out[3] = entry[3];
                return true;
            }
            case Grey:
                out[0] = out[1] = out[2] = in[0];
                out[3] = header.pixelBits == 16 ? in[1] : 255;
                return true;
            default: PutColour(in, header.pixelBits, withAlpha, out); return true;
        }
    }
};

// Walks the picture in stored order, whichever corner that starts from.
class PixelCursor {
public:
    PixelCursor(const TgaHeader& header, Pixmap& pixmap)
        : header_(header), pixmap_(pixmap), total_(int64_t{header.width} * header.height) {}

    int64_t Left() const { return total_ - done_; }
    // Gives the place of the next stored pixel and moves on. It has no bounds check, so callers
    // make sure that Left() is above 0, and the pixmap must already have its full size.
    uint8_t* Next() {
        // With a bottom origin and a height of 3, stored rows 0, 1, 2 land in rows 2, 1, 0.
        const int64_t row = header_.TopOrigin() ? storedRow_ : header_.height - 1 - storedRow_;
        const int64_t column = header_.RightToLeft() ? header_.width - 1 - storedColumn_ : storedColumn_;
        ++done_;
        if (++storedColumn_ == header_.width) storedColumn_ = 0, ++storedRow_;
        return pixmap_.rgba.data() + (row * header_.width + column) * 4;
    }

private:
    const TgaHeader& header_;
    Pixmap& pixmap_;
    int64_t total_;
    int64_t done_ = 0;
    int64_t storedRow_ = 0;
    int64_t storedColumn_ = 0;
};

// The least pixel data that can cover the picture: every pixel stored, or, with RLE, one
// repeated pixel per packet of at most 128.
uint64_t LeastPixelBytes(const TgaHeader& header, int pixelBytes) {
    const uint64_t pixels = uint64_t{header.width} * header.height;
    // For 300 pixels of 3 bytes, RLE needs at least (300 + 127) / 128 = 3 packets of 1 + 3 bytes,
    // 12 in all, against 900 uncompressed.
    return header.Rle() ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
}

// The file holds every pixel (LeastPixelBytes).
bool DecodeUncompressed(ByteView file, uint64_t at, const TgaReader& reader, PixelCursor& cursor) {
    for (const uint8_t* in = file.data + at; cursor.Left() > 0; in += reader.pixelBytes) {
        if (!reader.PutPixel(in, cursor.Next())) return false;
    }
    return true;
}

// Packets may run on from one row into the next, but never past the picture or the data.
bool DecodeRunLength(ByteView file, uint64_t at, const TgaReader& reader, PixelCursor& cursor) {
    while (cursor.Left() > 0) {
        if (!file.Holds(at, 1)) return false;
        const uint8_t packet = file.data[at++];
        // The low seven bits hold the count less one: 0x82 is a run of 3 pixels from one stored
        // pixel, 0x02 is 3 pixels stored one by one.
        const int count = (packet & 0x7F) + 1;
        const bool repeated = (packet & 0x80) != 0;
        const uint64_t bytes = uint64_t(repeated ? 1 : count) * reader.pixelBytes;
        // The whole packet is checked before any of it is written, so the loop below needs no
        // checks of its own.
        if (count > cursor.Left() || !file.Holds(at, bytes)) return false;
        for (int i = 0; i < count; ++i) {
            if (!reader.PutPixel(file.data + at + (repeated ? 0 : i * reader.pixelBytes), cursor.Next())) return false;
        }
        at += bytes;
    }
    return true;
}

}  // namespace

// The size test must come first, as ParseHeader reads without checking.
bool IsTga(ByteView file) { return file.size >= kHeaderBytes && ValidHeader(ParseHeader(file)); }

bool ReadTga(ByteView file, Pixmap& pixmap) {
    if (!IsTga(file)) return false;
    const TgaHeader header = ParseHeader(file);
    // In a mapped picture pixelBits is only the width of an index; the colour depth, and so any
    // alpha, comes from the map entries.
    const int colourBits = header.BaseType() == Mapped ? header.mapEntryBits : header.pixelBits;
    const bool withAlpha = header.BaseType() == Grey ? header.pixelBits == 16
                                                      : header.AlphaBits() > 0 && (colourBits == 16 || colourBits == 32);
    TgaReader reader{header, withAlpha, (header.pixelBits + 7) / 8, {}};
    // The header is followed by the id field, the colour map and then the pixels; the id is
    // skipped unread.
    const uint64_t mapAt = kHeaderBytes + header.idBytes;
    if (!reader.ReadMap(file, mapAt)) return false;
    const uint64_t pixelsAt = mapAt + MapBytes(header);

    // Before the pixels are allocated, so that a short file cannot claim a large picture.
    if (!file.Holds(pixelsAt, LeastPixelBytes(header, reader.pixelBytes))) return false;
    // Must precede the cursor, which points into the sized buffer. It also refuses sizes that the
    // 16-bit header fields allow but the picture limits don't.
    if (!SizePixmap(pixmap, header.width, header.height, withAlpha)) return false;
    PixelCursor cursor(header, pixmap);
    return header.Rle() ? DecodeRunLength(file, pixelsAt, reader, cursor)
                        : DecodeUncompressed(file, pixelsAt, reader, cursor);
}

}  // namespace gfx::picture
