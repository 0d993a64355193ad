/*
 * Encodes an RGBA picture as TGA in memory: an 18-byte header, the colour map if there is one,
 * then the pixels, plain or run-length packed. StoredPixels turns each pixel into its final bytes
 * in file order, and RunLength packs that list, so it needs to know nothing of pixel format or
 * direction. The same palette vector fills the map and gives the pixel indices, which keeps the
 * two in step.
 */
#include <cstdlib>

#include "picture_writers.h"

namespace picture_writers {

namespace {

// One colour stored as TGA keeps it: little-endian BGR(A), 15/16 bits as 5-5-5 with the
// top bit for alpha.
void PutColour(const uint8_t* p, int bits, Bytes& out) {
    if (bits <= 16) {
        // Rounds to the nearest of 32 steps: 255 gives 31 and 128 gives 16. Opaque red becomes
        // 0xFC00, stored as 00 FC.
        auto five = [](uint8_t v) { return static_cast<unsigned>((v * 31 + 127) / 255); };
        const unsigned value = five(p[0]) << 10 | five(p[1]) << 5 | five(p[2]) | (p[3] >= 128 ? 0x8000u : 0);
        out.push_back(static_cast<uint8_t>(value));
        out.push_back(static_cast<uint8_t>(value >> 8));
        return;
    }
    out.insert(out.end(), {p[2], p[1], p[0]});
    if (bits == 32) out.push_back(p[3]);
}

// The stored bytes of every pixel, in stored order.
std::vector<Bytes> StoredPixels(const Picture& picture, const TgaOptions& options,
                                const std::vector<uint32_t>& palette) {
    std::vector<Bytes> pixels;
    for (int i = 0; i < picture.height; ++i) {
        // Without topOrigin the bottom row is stored first: at height 300, i = 0 reads row 299.
        const int y = options.topOrigin ? i : picture.height - 1 - i;
        for (int j = 0; j < picture.width; ++j) {
            const int x = options.rightToLeft ? picture.width - 1 - j : j;
            const uint8_t* p = picture.At(x, y);
            Bytes stored;
            if (options.imageType == 1) {
                // Indices count from mapFirst, as the header announces, so with mapFirst 10 the
                // first palette colour is stored as 10.
                const unsigned index = PaletteIndex(palette, p) + options.mapFirst;
                stored.push_back(static_cast<uint8_t>(index));
                if (options.pixelBits == 16) stored.push_back(static_cast<uint8_t>(index >> 8));
            } else if (options.imageType == 3) {
                stored.push_back(p[0]);
                if (options.pixelBits == 16) stored.push_back(p[3]);
            } else {
                PutColour(p, options.pixelBits, stored);
            }
            pixels.push_back(stored);
        }
    }
    return pixels;
}

// Repeated packets for runs of two or more, raw packets for the rest; packets run on
// from one row into the next.
void RunLength(const std::vector<Bytes>& pixels, Bytes& out) {
    size_t i = 0;
    while (i < pixels.size()) {
        // A packet keeps its count less one in seven bits, which limits it to 128 pixels; a run of
        // 3 starts with 0x82.
        size_t run = 1;
        while (i + run < pixels.size() && pixels[i + run] == pixels[i] && run < 128) ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            out.insert(out.end(), pixels[i].begin(), pixels[i].end());
            i += run;
            continue;
        }
        // A raw packet stops before the next equal pair, so that the pair can become a run: A B B
        // B C gives raw A, three times B, raw C. Pixel i is already known to start no run, so the
        // count begins at 1 and the outer loop moves on each time.
        size_t raw = 1;
        while (i + raw < pixels.size() && raw < 128 &&
               !(i + raw + 1 < pixels.size() && pixels[i + raw] == pixels[i + raw + 1])) {
            ++raw;
        }
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (size_t k = 0; k < raw; ++k) out.insert(out.end(), pixels[i + k].begin(), pixels[i + k].end());
        i += raw;
    }
}

}  // namespace

Bytes EncodeTga(const Picture& picture, const TgaOptions& options) {
    const bool mapped = options.imageType == 1;
    const std::vector<uint32_t> palette = mapped ? DistinctColours(picture) : std::vector<uint32_t>{};
    // The highest index, mapFirst plus the palette size less one, must fit in pixelBits: with 8
    // bits and mapFirst 10, 246 colours fit.
    if (mapped && palette.size() + options.mapFirst > (1u << options.pixelBits)) std::abort();

    // Adding 8 to the image type marks run-length data, so type 2 becomes 10. Two-byte numbers
    // have their low byte first.
    Bytes out = {0,
                 static_cast<uint8_t>(mapped ? 1 : 0),
                 static_cast<uint8_t>(options.imageType + (options.rle ? 8 : 0)),
                 static_cast<uint8_t>(options.mapFirst),
                 static_cast<uint8_t>(options.mapFirst >> 8),
                 static_cast<uint8_t>(palette.size()),
                 static_cast<uint8_t>(palette.size() >> 8),
                 static_cast<uint8_t>(mapped ? options.mapEntryBits : 0),
                 0, 0, 0, 0,
                 static_cast<uint8_t>(picture.width),
                 static_cast<uint8_t>(picture.width >> 8),
                 static_cast<uint8_t>(picture.height),
                 static_cast<uint8_t>(picture.height >> 8),
                 static_cast<uint8_t>(options.pixelBits),
                 static_cast<uint8_t>(options.alphaBits | (options.rightToLeft ? 0x10 : 0) |
                                      (options.topOrigin ? 0x20 : 0))};
    for (uint32_t colour : palette) {
        const uint8_t rgba[4] = {static_cast<uint8_t>(colour >> 24), static_cast<uint8_t>(colour >> 16),
                                 static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
        PutColour(rgba, options.mapEntryBits, out);
    }
    const std::vector<Bytes> pixels = StoredPixels(picture, options, palette);
    if (options.rle) {
        RunLength(pixels, out);
    } else {
        for (const Bytes& pixel : pixels) out.insert(out.end(), pixel.begin(), pixel.end());
    }
    return out;
}

}  // namespace picture_writers
