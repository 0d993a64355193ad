// Encoders for the four picture formats, for the sample pictures and for the readers'
// tests: each writes a whole file into memory from 8-bit RGBA rows, top to bottom, in the
// variant its options name. Colour-mapped variants build their palette from the picture's
// distinct colours, so a picture meant for one must hold few enough.
#pragma once

#include <cstdint>
#include <vector>

namespace picture_writers {

using Bytes = std::vector<uint8_t>;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Picture() = default;
    Picture(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {}
    uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

// The distinct colours of a picture in order of first appearance, each RGBA packed with
// red in the top byte; and the place of a pixel's colour among them.
std::vector<uint32_t> DistinctColours(const Picture& picture);
unsigned PaletteIndex(const std::vector<uint32_t>& palette, const uint8_t* pixel);

struct PngOptions {
    int colorType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;
    // For grey and RGB: a tRNS chunk naming the colour of the picture's pixels of alpha 0.
    // For palette: a tRNS chunk with every entry's alpha.
    bool transparency = false;
};
Bytes EncodePng(const Picture& picture, const PngOptions& options);

struct JpegOptions {
    int quality = 95;
    bool grey = false;
    bool progressive = false;
    // Progressive, one scan for each coefficient of each component: 64 scans for grey,
    // 190 for colour.
    bool scanPerCoefficient = false;
    // Stores RGB as it is rather than as YCbCr, so that flat colours come back exactly.
    bool rgbColourSpace = false;
    // Stores the colours as Adobe's inverted CMYK (0 is full ink), as CMYK or as YCCK.
    bool cmyk = false;
    bool ycck = false;
    // Progressive, one scan of every component's DC coefficients and nothing more (the
    // format lets the AC coefficients go unsent): the fewest bits a Huffman-coded file can
    // spend on a block.
    bool dcOnly = false;
    // A restart marker after every this many MCUs, as cameras write them; 0 for none.
    int restartInterval = 0;
    // Arithmetic coding instead of Huffman coding.
    bool arithmetic = false;
};
Bytes EncodeJpeg(const Picture& picture, const JpegOptions& options);

struct BmpOptions {
    int headerBytes = 40;  // 12 (OS/2 core), 40, 52, 56, 108 or 124
    int bits = 24;         // 1, 4, 8, 16, 24, 32
    int compression = 0;   // 0 none, 1 RLE8, 2 RLE4, 3 bit-fields, 6 bit-fields with alpha
    bool topDown = false;
    // Bit-field masks, red, green, blue, alpha; written for compressions 3 and 6.
    uint32_t masks[4] = {0, 0, 0, 0};
    // When not empty, written as the pixel data instead of the picture's own.
    Bytes pixelData;
};
Bytes EncodeBmp(const Picture& picture, const BmpOptions& options);

struct TgaOptions {
    int imageType = 2;  // 1 colour-mapped, 2 true-colour, 3 grey
    bool rle = false;
    int pixelBits = 24;     // 15, 16, 24, 32; 8 or 16 for mapped and grey
    int mapEntryBits = 24;  // 15, 16, 24, 32
    int mapFirst = 0;
    int alphaBits = 0;
    bool topOrigin = false;
    bool rightToLeft = false;
};
Bytes EncodeTga(const Picture& picture, const TgaOptions& options);

}  // namespace picture_writers
