/*
 * Checks the BMP reader from both sides: pictures encoded in many layouts must come back pixel for
 * pixel, and files with one thing wrong must be refused. Bmp gathers the encoder's options,
 * EncodeBmp turns a pattern into file bytes and Decode reads them back, giving an empty result on
 * refusal. The refusal tests mostly start from a valid encoding and cut or patch it, so the byte
 * offsets they use count from the start of the file, with its 14-byte file header before the info
 * header. Run-length faults are written out by hand instead.
 */
#include <gtest/gtest.h>

#include <climits>

#include "allocation_probe.h"
#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using picture_writers::BmpOptions;
using picture_writers::EncodeBmp;

// Two colours, because a pixel of one bit can only hold index 0 or 1. The seven of kMany still fit
// a four-bit index.
const std::vector<Rgba> kTwo = {{255, 0, 0, 255}, {0, 0, 255, 255}};
const std::vector<Rgba> kMany = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {12, 34, 56, 255},
                                 {255, 255, 255, 255}, {0, 0, 0, 255}, {200, 100, 50, 255}};
// Colours that survive any field width.
const std::vector<Rgba> kPrimaries = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                                      {255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 0, 255}};
// Alpha of 0, 7, 128 and 255, so a reader that drops alpha or treats it as on or off gives
// different pixels.
const std::vector<Rgba> kTranslucent = {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}, {12, 34, 56, 7}};

// Compression takes the format's own numbers: 0 plain, 1 RLE8, 2 RLE4, 3 bit fields, 6 bit fields
// with alpha. The masks run red, green, blue, alpha, and a zero alpha mask means the file has no
// alpha.
BmpOptions Bmp(int headerBytes, int bits, int compression = 0, bool topDown = false,
               std::array<uint32_t, 4> masks = {}) {
    BmpOptions options;
    options.headerBytes = headerBytes;
    options.bits = bits;
    options.compression = compression;
    options.topDown = topDown;
    for (int i = 0; i < 4; ++i) options.masks[i] = masks[i];
    return options;
}

struct BmpCase {
    const char* name;
    BmpOptions options;
    const std::vector<Rgba>* colours;
    // Follows the alpha mask and not the pixels: fields16Argb1555 expects true although its
    // colours are all opaque.
    bool hasAlpha;
};

class BmpVariant : public ::testing::TestWithParam<BmpCase> {};

TEST_P(BmpVariant, DecodesEveryPixelExactly) {
    const BmpCase& c = GetParam();
    const Picture picture = Pattern(*c.colours);
    const auto pixmap = Decode(EncodeBmp(picture, c.options));
    // Must stop the test here, since the lines below dereference the result.
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->hasAlpha, c.hasAlpha);
    EXPECT_TRUE(SamePixels(picture, *pixmap));
}

// The 16-bit cases use kPrimaries because five bits can't hold every value: 12 is stored as 1 and
// comes back as about 8. fields32Wide has ten bits a channel, which the reader must bring down to
// eight. With compression 0 the fourth byte of a 32-bit pixel isn't alpha, hence false for info32
// and v5Rgb32IgnoresAlphaByte. Each name becomes part of a test name, so it must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    AllLayouts, BmpVariant,
    ::testing::Values(
        BmpCase{"core1", Bmp(12, 1), &kTwo, false}, BmpCase{"core4", Bmp(12, 4), &kMany, false},
        BmpCase{"core8", Bmp(12, 8), &kMany, false}, BmpCase{"core24", Bmp(12, 24), &kMany, false},
        BmpCase{"info1", Bmp(40, 1), &kTwo, false}, BmpCase{"info4", Bmp(40, 4), &kMany, false},
        BmpCase{"info8", Bmp(40, 8), &kMany, false}, BmpCase{"info16", Bmp(40, 16), &kPrimaries, false},
        BmpCase{"info24", Bmp(40, 24), &kMany, false}, BmpCase{"info32", Bmp(40, 32), &kMany, false},
        BmpCase{"info8TopDown", Bmp(40, 8, 0, true), &kMany, false},
        BmpCase{"info24TopDown", Bmp(40, 24, 0, true), &kMany, false},
        BmpCase{"rle8", Bmp(40, 8, 1), &kMany, false}, BmpCase{"rle4", Bmp(40, 4, 2), &kMany, false},
        BmpCase{"fields16Rgb565", Bmp(40, 16, 3, false, {0xF800, 0x07E0, 0x001F, 0}), &kPrimaries, false},
        BmpCase{"fields16Argb1555", Bmp(40, 16, 6, false, {0x7C00, 0x03E0, 0x001F, 0x8000}), &kPrimaries, true},
        BmpCase{"fields32Abgr", Bmp(40, 32, 6, false, {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}),
                &kTranslucent, true},
        BmpCase{"fields32Wide", Bmp(40, 32, 3, false, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}), &kMany, false},
        BmpCase{"v3Argb", Bmp(56, 32, 3, true, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}), &kTranslucent,
                true},
        BmpCase{"v4Rgb24", Bmp(108, 24), &kMany, false},
        BmpCase{"v5Argb", Bmp(124, 32, 3, false, {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000}),
                &kTranslucent, true},
        BmpCase{"v5Rgb32IgnoresAlphaByte", Bmp(124, 32), &kMany, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Bad files --------------------------------------------------------------------------

void Put32(Bytes& bytes, size_t at, uint32_t value) {
    // Lowest byte first, as BMP stores numbers: 0x11223344 becomes 44 33 22 11. An offset past the
    // end throws from at() and fails the test.
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

// Takes its own copy, so the good file can serve every case and calls can be nested to change two
// fields.
Bytes WithField(Bytes bytes, size_t at, uint32_t value) {
    Put32(bytes, at, value);
    return bytes;
}

TEST(BmpReader, RefusesEveryTruncation) {
    for (const BmpOptions& options : {Bmp(40, 24), Bmp(40, 8, 1), Bmp(40, 4, 2), Bmp(12, 8)}) {
        const Bytes whole = EncodeBmp(Pattern(kMany), options);
        // Shows that the uncut file decodes, so a refusal below comes from the cut alone.
        ASSERT_TRUE(Decode(whole));
        // Only the last row's padding may be missing.
        for (size_t length = 0; length + 3 < whole.size(); ++length) {
            EXPECT_FALSE(Decode(Bytes(whole.begin(), whole.begin() + length))) << options.bits << " " << length;
        }
    }
}

// Offsets for a 40-byte header: 10 start of pixels, 14 header size, 18 width, 22 height, 28 bits
// per pixel, 30 compression, 46 number of colours. A negative height means top-down rows, and
// INT_MIN has no positive counterpart in an int. 10000x10000 keeps each side within 16384 but
// makes 100 million pixels. 16384x4096 is exactly 64M, so only the missing data can rule it out.
TEST(BmpReader, RefusesImpossibleHeaders) {
    const Bytes good = EncodeBmp(Pattern(kMany), Bmp(40, 24));
    const Bytes palette = EncodeBmp(Pattern(kMany), Bmp(40, 8));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"height INT_MIN", WithField(good, 22, static_cast<uint32_t>(INT_MIN))},
        {"width 0", WithField(good, 18, 0)},
        {"negative width", WithField(good, 18, static_cast<uint32_t>(-13))},
        {"height 0", WithField(good, 22, 0)},
        {"wider than 16384", WithField(good, 18, 16385)},
        {"more than 64M pixels", WithField(WithField(good, 18, 10000), 22, 10000)},
        {"enormous both ways", WithField(WithField(good, 18, 0x7FFFFFFF), 22, 0x80000001)},
        {"a size we take, in a file too short for it", WithField(WithField(good, 18, 16384), 22, 4096)},
        {"unknown header size", WithField(good, 14, 41)},
        {"header past the file", WithField(good, 14, 0x7FFFFFF0)},
        {"pixels past the file", WithField(good, 10, 0xFFFFFFF0)},
        {"compression 4 (JPEG)", WithField(good, 30, 4)},
        {"RLE8 at 24 bits", WithField(good, 30, 1)},
        {"palette index beyond the colours", WithField(palette, 46, 2)},
    };
    // Also requires that no single block reaches 1 MiB, so the sizes have to be checked before the
    // pixels get their memory.
    for (const Case& c : cases) EXPECT_TRUE(RefusedCheaply(c.bytes)) << c.what;

    for (uint16_t bits : {0, 2, 7, 15, 64, 0xFFFF}) {
        Bytes bytes = good;
        // Only two bytes wide: Put32 here would overwrite the compression field at 30 as well.
        bytes[28] = static_cast<uint8_t>(bits);
        bytes[29] = static_cast<uint8_t>(bits >> 8);
        EXPECT_FALSE(Decode(bytes)) << "bits " << bits;
    }
}

TEST(BmpReader, RefusesUnusableBitFieldMasks) {
    const Picture picture = Pattern(kPrimaries);
    const std::array<uint32_t, 4> rgb32 = {0xFF0000, 0xFF00, 0xFF, 0};
    struct Case {
        const char* what;
        int bits;
        std::array<uint32_t, 4> masks;
    };
    // The 16-bit mask 0x7C0000 covers bits 18 to 22, which such a pixel doesn't have; 0xF0F000
    // covers bits 12 to 15 and 20 to 23, with a hole between.
    const Case cases[] = {
        {"red mask zero", 32, {0, 0xFF00, 0xFF, 0}},
        {"blue mask zero", 16, {0x7C00, 0x3E0, 0, 0}},
        {"red mask all ones", 32, {0xFFFFFFFF, 0xFF00, 0xFF, 0}},
        {"green mask all sixteen bits", 16, {0x7C00, 0xFFFF, 0x1F, 0}},
        {"mask beyond sixteen bits", 16, {0x7C0000, 0x3E0, 0x1F, 0}},
        {"mask with a gap", 32, {0xF0F000, 0xF00, 0xFF, 0}},
        {"alpha mask all ones", 32, {0xFF0000, 0xFF00, 0xFF, 0xFFFFFFFF}},
    };
    ASSERT_TRUE(Decode(EncodeBmp(picture, Bmp(56, 32, 3, false, rgb32))));
    for (const Case& c : cases) {
        // Encoded with good masks, then given the bad ones, so that only the masks are wrong.
        Bytes bytes = EncodeBmp(picture, Bmp(56, c.bits, 3, false, c.bits == 16 ? std::array<uint32_t, 4>{0x7C00, 0x3E0, 0x1F, 0} : rgb32));
        // The masks follow the first 40 bytes of the info header: 14 + 40 = 54 for red, then 58,
        // 62 and 66.
        for (int m = 0; m < 4; ++m) Put32(bytes, 54 + 4 * m, c.masks[m]);
        EXPECT_FALSE(Decode(bytes)) << c.what;
    }
}

// Run-length data written by hand for a 4x2 picture of colours 0 and 1.
Bytes Rle8(std::initializer_list<uint8_t> data, int width = 4, int height = 2) {
    BmpOptions options = Bmp(40, 8, 1);
    options.pixelData = data;
    return EncodeBmp(Pattern({{10, 20, 30, 255}, {200, 100, 0, 255}}, width, height), options);
}

TEST(BmpReader, RefusesRunLengthDataThatLeavesThePicture) {
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // A pair (n, i) repeats index i n times. After a 0 comes a command: 0 ends the row, 1 ends the
    // picture, 2 moves right and up by the next two bytes, and 3 or more copies that many indices,
    // padded to an even count. So {5, 1} overruns a row of four, and {0, 2, 0, 2} leaves a picture
    // of two rows. Filling both rows isn't enough without the closing {0, 1}.
    const Case cases[] = {
        {"run past the row", Rle8({5, 1, 0, 0, 4, 1, 0, 1})},
        {"literal past the row", Rle8({0, 5, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1})},
        {"run after the last row", Rle8({4, 1, 0, 0, 4, 1, 0, 0, 4, 1, 0, 1})},
        {"move past the right edge", Rle8({0, 2, 5, 0, 0, 1})},
        {"move past the top", Rle8({0, 2, 0, 2, 0, 1})},
        {"move past the top by 255 rows", Rle8({0, 2, 0, 255, 0, 1})},
        {"literal past the data", Rle8({0, 4, 1, 1})},
        {"no end of picture", Rle8({4, 1, 0, 0, 4, 1, 0, 0})},
        {"move cut short", Rle8({0, 2, 1})},
        {"index beyond the colours", Rle8({4, 9, 0, 1})},
    };
    for (const Case& c : cases) EXPECT_FALSE(Decode(c.bytes)) << c.what;
}

TEST(BmpReader, RunLengthMovesLeaveSkippedPixelsTransparent) {
    // Bottom row: one pixel of colour 1, skip two, one of colour 0; the top row is skipped
    // by the end of the picture.
    const auto pixmap = Decode(Rle8({1, 1, 0, 2, 2, 0, 1, 0, 0, 1}));
    ASSERT_TRUE(pixmap);
    // Rows count from the top here but from the bottom in the file, so the data's first row is y =
    // 1. The run lands on x = 0, the move goes from x = 1 to 3, and the other six pixels keep the
    // value a new Picture starts with.
    Picture expected(4, 2);
    const uint8_t one[4] = {200, 100, 0, 255}, zero[4] = {10, 20, 30, 255};
    std::copy(one, one + 4, expected.At(0, 1));
    std::copy(zero, zero + 4, expected.At(3, 1));
    EXPECT_TRUE(SamePixels(expected, *pixmap));
}

}  // namespace
