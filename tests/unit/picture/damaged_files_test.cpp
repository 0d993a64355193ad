// Valid files of every reader, damaged at random (a fixed seed, so every run sees the same
// files): no reader may crash, hang or read outside its file, and what one still decodes
// must be a whole picture.
#include <gtest/gtest.h>

#include <random>

#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using namespace picture_writers;

const std::vector<Rgba> kColours = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {12, 34, 56, 255},
                                    {255, 255, 255, 255}};

std::vector<Bytes> ValidFiles() {
    const Picture picture = Pattern(kColours, 29, 17);
    BmpOptions rle8, rle4, fields;
    rle8.bits = 8, rle8.compression = 1;
    rle4.bits = 4, rle4.compression = 2;
    fields.headerBytes = 124, fields.bits = 16, fields.compression = 3;
    fields.masks[0] = 0xF800, fields.masks[1] = 0x07E0, fields.masks[2] = 0x001F;
    JpegOptions progressive;
    progressive.progressive = true;
    return {EncodePng(picture, {6, 8}),      EncodePng(picture, {3, 4, true, true}),
            EncodeJpeg(picture, {}),         EncodeJpeg(picture, progressive),
            EncodeBmp(picture, {}),          EncodeBmp(picture, rle8),
            EncodeBmp(picture, rle4),        EncodeBmp(picture, fields),
            EncodeTga(picture, {1, true, 8}), EncodeTga(picture, {2, true, 32, 24, 0, 8, true})};
}

Bytes Damage(Bytes bytes, std::mt19937& random) {
    auto anywhere = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
    switch (random() % 3) {
        case 0:
            for (unsigned n = 1 + random() % 8; n > 0; --n) bytes[anywhere(bytes.size())] = static_cast<uint8_t>(random());
            break;
        case 1: bytes.resize(anywhere(bytes.size())); break;
        default: {
            const size_t from = anywhere(bytes.size());
            const size_t length = std::min<size_t>(1 + random() % 64, bytes.size() - from);
            const Bytes slice(bytes.begin() + from, bytes.begin() + from + length);
            bytes.insert(bytes.begin() + anywhere(bytes.size()), slice.begin(), slice.end());
        }
    }
    return bytes;
}

TEST(DamagedFiles, NoReaderCrashesAndWhatDecodesIsWhole) {
    std::mt19937 random(20270101);
    int decoded = 0;
    for (const Bytes& file : ValidFiles()) {
        ASSERT_TRUE(Decode(file));
        for (int attempt = 0; attempt < 1000; ++attempt) {
            const auto pixmap = Decode(Damage(file, random));
            if (!pixmap) continue;
            ++decoded;
            ASSERT_GE(pixmap->width, 1);
            ASSERT_GE(pixmap->height, 1);
            ASSERT_LE(pixmap->width, gfx::kMaxPictureSide);
            ASSERT_LE(pixmap->height, gfx::kMaxPictureSide);
            ASSERT_EQ(pixmap->rgba.size(), static_cast<size_t>(pixmap->width) * pixmap->height * 4);
        }
    }
    // Damage to a palette entry or a pixel leaves a file that decodes: the whole-picture
    // checks above must have been reached.
    EXPECT_GT(decoded, 0);
}

}  // namespace
