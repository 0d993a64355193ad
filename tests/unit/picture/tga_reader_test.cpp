/*
 * Encodes painted pictures in many TGA layouts and checks that decoding gives the same pixels
 * back, then damages valid files and checks that they are refused. The damage is done at fixed
 * header offsets or in the packet bytes, and most of those tests first decode an undamaged file,
 * so that a refusal can be put down to the change. Headers that claim huge sizes go through
 * RefusedCheaply instead of a plain decode.
 */
#include <gtest/gtest.h>

#include "allocation_probe.h"
#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using picture_writers::EncodeTga;
using picture_writers::TgaOptions;

const std::vector<Rgba> kMany = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {12, 34, 56, 255},
                                 {255, 255, 255, 255}, {0, 0, 0, 255}, {200, 100, 50, 255}};
const std::vector<Rgba> kTranslucent = {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}, {12, 34, 56, 7}};
// What five bits per channel and one of alpha keep exactly.
const std::vector<Rgba> kFiveBits = {{255, 0, 0, 255}, {0, 255, 0, 0}, {0, 0, 255, 255}, {255, 255, 255, 0},
                                     {0, 0, 0, 255}, {132, 66, 8, 255}};
const std::vector<Rgba> kGrey = {{0, 0, 0, 255}, {1, 1, 1, 255}, {128, 128, 128, 255}, {255, 255, 255, 255}};
const std::vector<Rgba> kGreyAlpha = {{0, 0, 0, 0}, {60, 60, 60, 128}, {255, 255, 255, 255}, {7, 7, 7, 1}};

// Puts the arguments into the field order of TgaOptions, where the map fields come before the
// alpha bits. The initialiser goes by position, so a change to the order of fields there must be
// followed here.
TgaOptions Tga(int type, bool rle, int bits, int alphaBits = 0, bool top = false, bool rightToLeft = false,
               int mapBits = 24, int mapFirst = 0) {
    return TgaOptions{type, rle, bits, mapBits, mapFirst, alphaBits, top, rightToLeft};
}

// The colours are held by pointer, so they must outlive the tests; the lists at namespace scope
// do.
struct TgaCase {
    const char* name;
    TgaOptions options;
    const std::vector<Rgba>* colours;
    bool hasAlpha;
};

class TgaVariant : public ::testing::TestWithParam<TgaCase> {};

TEST_P(TgaVariant, DecodesEveryPixelExactly) {
    const TgaCase& c = GetParam();
    const Picture picture = Pattern(*c.colours);
    const auto pixmap = Decode(EncodeTga(picture, c.options));
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->hasAlpha, c.hasAlpha);
    // Some cases without alpha are painted with translucent colours. In true32WithoutAlphaBits, a
    // pixel written with alpha 0 must come back with 255, which Opaque puts into the expected
    // picture.
    EXPECT_TRUE(SamePixels(c.hasAlpha ? picture : Opaque(picture), *pixmap));
}

// Each name becomes part of a test name, so it must be unique and hold only letters, digits and
// underscores. The first map entry of 300 in mapped16 forces indices that do not fit in one byte.
// In grey16Alpha, alpha is expected although the header gives no alpha bits, unlike in
// true32WithoutAlphaBits.
INSTANTIATE_TEST_SUITE_P(
    AllLayouts, TgaVariant,
    ::testing::Values(
        TgaCase{"true24", Tga(2, false, 24), &kMany, false},
        TgaCase{"true24Top", Tga(2, false, 24, 0, true), &kMany, false},
        TgaCase{"true24RightToLeft", Tga(2, false, 24, 0, false, true), &kMany, false},
        TgaCase{"true24TopRightToLeft", Tga(2, false, 24, 0, true, true), &kMany, false},
        TgaCase{"true32Alpha", Tga(2, false, 32, 8), &kTranslucent, true},
        TgaCase{"true32WithoutAlphaBits", Tga(2, false, 32, 0), &kTranslucent, false},
        TgaCase{"true16Alpha", Tga(2, false, 16, 1), &kFiveBits, true},
        TgaCase{"true15", Tga(2, false, 15), &kFiveBits, false},
        TgaCase{"rle24", Tga(2, true, 24), &kMany, false},
        TgaCase{"rle24Top", Tga(2, true, 24, 0, true), &kMany, false},
        TgaCase{"rle32Alpha", Tga(2, true, 32, 8), &kTranslucent, true},
        TgaCase{"rle16Alpha", Tga(2, true, 16, 1), &kFiveBits, true},
        TgaCase{"mapped8Of24", Tga(1, false, 8), &kMany, false},
        TgaCase{"mapped8Of32Alpha", Tga(1, false, 8, 8, false, false, 32), &kTranslucent, true},
        TgaCase{"mapped8Of16Alpha", Tga(1, false, 8, 1, false, false, 16), &kFiveBits, true},
        TgaCase{"mapped8Of15", Tga(1, false, 8, 0, false, false, 15), &kFiveBits, false},
        TgaCase{"mapped8FirstEntry5", Tga(1, false, 8, 0, true, false, 24, 5), &kMany, false},
        TgaCase{"mapped16", Tga(1, false, 16, 0, false, false, 24, 300), &kMany, false},
        TgaCase{"rleMapped", Tga(1, true, 8), &kMany, false},
        TgaCase{"grey8", Tga(3, false, 8), &kGrey, false},
        TgaCase{"grey16Alpha", Tga(3, false, 16), &kGreyAlpha, true},
        TgaCase{"rleGrey8Top", Tga(3, true, 8, 0, true), &kGrey, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Bad files --------------------------------------------------------------------------

TEST(TgaReader, RefusesEveryTruncation) {
    for (const TgaOptions& options : {Tga(2, false, 24), Tga(2, true, 32, 8), Tga(1, false, 8), Tga(1, true, 8)}) {
        const Bytes whole = EncodeTga(Pattern(kMany), options);
        ASSERT_TRUE(Decode(whole));
        // Every length is tried, from no bytes to one short of the whole, so a file lacking just
        // the last byte of its last pixel must be refused too.
        for (size_t length = 0; length < whole.size(); ++length) {
            EXPECT_FALSE(Decode(Bytes(whole.begin(), whole.begin() + length))) << options.imageType << " " << length;
        }
    }
}

// A 2x2 true-colour RLE picture whose packets are given.
Bytes RleTga(std::initializer_list<uint8_t> packets) {
    Bytes bytes = EncodeTga(Pattern(kMany, 2, 2), Tga(2, true, 24));
    // Keeps only the 18 bytes of the TGA header. A true-colour file written this way has no colour
    // map, so the given packets follow the header directly.
    bytes.resize(18);
    bytes.insert(bytes.end(), packets);
    return bytes;
}

TEST(TgaReader, RefusesPacketsThatLeaveThePictureOrTheData) {
    // The top bit of a packet's first byte marks a repeat, and the low seven bits hold the count
    // less one. 0x83 repeats one pixel 3 + 1 = 4 times, which just fills 2x2; 0x84 would give 5
    // and 0xFF 128.
    ASSERT_TRUE(Decode(RleTga({0x83, 1, 2, 3})));
    EXPECT_FALSE(Decode(RleTga({0x84, 1, 2, 3}))) << "repeat past the picture";
    EXPECT_FALSE(Decode(RleTga({0xFF, 1, 2, 3}))) << "long repeat past the picture";
    // Five raw pixels with all their 15 bytes present, so only the bound of the picture can refuse
    // them. The next packet is the reverse: four pixels fit the picture but need 12 bytes, and 3
    // are there.
    EXPECT_FALSE(Decode(RleTga({0x04, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}))) << "raw past the picture";
    EXPECT_FALSE(Decode(RleTga({0x03, 1, 2, 3}))) << "raw past the data";
    EXPECT_FALSE(Decode(RleTga({0x83, 1}))) << "repeat past the data";
}

TEST(TgaReader, RefusesColourMapsAndIndicesThatDoNotFit) {
    const Bytes mapped = EncodeTga(Pattern(kMany), Tga(1, false, 8));
    const Bytes offset = EncodeTga(Pattern(kMany), Tga(1, false, 8, 0, false, false, 24, 5));
    ASSERT_TRUE(Decode(mapped));
    ASSERT_TRUE(Decode(offset));

    Bytes longMap = mapped;
    // Bytes 5 and 6 hold the length of the colour map, low byte first. 65535 entries of 3 bytes
    // would take 196605 bytes, far more than the file has.
    longMap[5] = 0xFF, longMap[6] = 0xFF;
    EXPECT_FALSE(Decode(longMap)) << "colour map past the data";

    Bytes beyond = mapped;
    // With one byte per index and no compression, the last byte of the file is the index of the
    // last pixel.
    beyond.back() = 200;
    EXPECT_FALSE(Decode(beyond)) << "index past the colour map";

    Bytes below = offset;
    // The map's first entry is number 5, so index 2 would land three entries before its start.
    below.back() = 2;
    EXPECT_FALSE(Decode(below)) << "index before the colour map's first entry";
}

TEST(TgaReader, RefusesImpossibleHeaders) {
    const Bytes good = EncodeTga(Pattern(kMany), Tga(2, false, 24));
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Each case sets one header byte: 1 is the colour map type, 2 the image type, 12 and 14 the
    // low bytes of width and height, 16 the bits per pixel and 17 the descriptor, where 0x40 asks
    // for interleaved rows.
    const Case cases[] = {{"colour map type 2", 1, 2},    {"image type 4", 2, 4},      {"image type 32", 2, 32},
                          {"mapped without a map", 2, 1}, {"7 bits a pixel", 16, 7},   {"width 0", 12, 0},
                          {"interleaved rows", 17, 0x40}, {"height 0", 14, 0}};
    for (const Case& c : cases) {
        Bytes bytes = good;
        bytes[c.at] = c.value;
        // Width and height take two bytes each, so the high byte is cleared as well to make the
        // value zero whatever size was painted.
        if (c.at == 12 || c.at == 14) bytes[c.at + 1] = 0;
        EXPECT_FALSE(Decode(bytes)) << c.what;
    }
    Bytes enormous = good;
    for (size_t at = 12; at < 16; ++at) enormous[at] = 0xFF;
    EXPECT_TRUE(RefusedCheaply(enormous)) << "65535x65535";

    // 16384x4096 is a size we take, but not from a file too short to hold its pixels.
    for (const Bytes& file : {good, EncodeTga(Pattern(kMany), Tga(2, true, 24))}) {
        Bytes claim = file;
        // Low byte first, this gives 0x4000 = 16384 and 0x1000 = 4096. Raw 24-bit pixels would
        // need 201326592 bytes. Even RLE, at its best 128 pixels in 4 bytes, would need 2097152.
        claim[12] = 0, claim[13] = 0x40, claim[14] = 0, claim[15] = 0x10;
        // Image type 10 is true colour with RLE, so the message ends in 1 for the compressed file
        // and 0 for the raw one.
        EXPECT_TRUE(RefusedCheaply(claim)) << "16384x4096, RLE " << (file[2] == 10);
    }
}

}  // namespace
