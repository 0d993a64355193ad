#include <gtest/gtest.h>

#include <zlib.h>

#include "allocation_probe.h"
#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using picture_writers::EncodePng;
using picture_writers::PngOptions;

// Grey levels that every bit depth holds exactly.
const std::vector<Rgba> kBlackWhite = {{0, 0, 0, 255}, {255, 255, 255, 255}};
const std::vector<Rgba> kGrey2 = {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}};
const std::vector<Rgba> kGrey4 = {{0, 0, 0, 255}, {17, 17, 17, 255}, {136, 136, 136, 255}, {255, 255, 255, 255}};
const std::vector<Rgba> kGrey8 = {{0, 0, 0, 255}, {1, 1, 1, 255}, {128, 128, 128, 255}, {254, 254, 254, 255}};
const std::vector<Rgba> kGreyKeyed = {{0, 0, 0, 255}, {90, 90, 90, 0}, {200, 200, 200, 255}};
const std::vector<Rgba> kGreyAlpha = {{0, 0, 0, 0}, {60, 60, 60, 128}, {255, 255, 255, 255}, {7, 7, 7, 1}};
const std::vector<Rgba> kColours = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {12, 34, 56, 255}};
const std::vector<Rgba> kColourKeyed = {{255, 0, 0, 255}, {10, 20, 30, 0}, {0, 0, 255, 255}};
const std::vector<Rgba> kColourAlpha = {{255, 0, 0, 0}, {0, 255, 0, 77}, {0, 0, 255, 255}, {12, 34, 56, 200}};
const std::vector<Rgba> kThreeColours = {{255, 0, 0, 255}, {0, 255, 0, 255}, {1, 2, 3, 255}};

struct PngCase {
    const char* name;
    PngOptions options;
    const std::vector<Rgba>* colours;
    bool hasAlpha;
};

class PngVariant : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngVariant, DecodesEveryPixelExactly) {
    const PngCase& c = GetParam();
    const Picture picture = Pattern(*c.colours);
    const auto pixmap = Decode(EncodePng(picture, c.options));
    ASSERT_TRUE(pixmap);
    EXPECT_EQ(pixmap->hasAlpha, c.hasAlpha);
    EXPECT_TRUE(SamePixels(picture, *pixmap));
}

INSTANTIATE_TEST_SUITE_P(
    AllColourTypes, PngVariant,
    ::testing::Values(PngCase{"grey1", {0, 1}, &kBlackWhite, false}, PngCase{"grey2", {0, 2}, &kGrey2, false},
                      PngCase{"grey4", {0, 4}, &kGrey4, false}, PngCase{"grey8", {0, 8}, &kGrey8, false},
                      PngCase{"grey16", {0, 16}, &kGrey8, false},
                      PngCase{"grey8Keyed", {0, 8, false, true}, &kGreyKeyed, true},
                      PngCase{"grey16Keyed", {0, 16, false, true}, &kGreyKeyed, true},
                      PngCase{"grey8Interlaced", {0, 8, true}, &kGrey8, false},
                      PngCase{"rgb8", {2, 8}, &kColours, false}, PngCase{"rgb16", {2, 16}, &kColours, false},
                      PngCase{"rgb8Keyed", {2, 8, false, true}, &kColourKeyed, true},
                      PngCase{"rgb16Keyed", {2, 16, false, true}, &kColourKeyed, true},
                      PngCase{"rgb8Interlaced", {2, 8, true}, &kColours, false},
                      PngCase{"palette1", {3, 1}, &kBlackWhite, false},
                      PngCase{"palette2", {3, 2}, &kThreeColours, false},
                      PngCase{"palette4", {3, 4}, &kColours, false}, PngCase{"palette8", {3, 8}, &kColours, false},
                      PngCase{"palette8Alpha", {3, 8, false, true}, &kColourAlpha, true},
                      PngCase{"palette4Interlaced", {3, 4, true}, &kColours, false},
                      PngCase{"greyAlpha8", {4, 8}, &kGreyAlpha, true},
                      PngCase{"greyAlpha16", {4, 16}, &kGreyAlpha, true},
                      PngCase{"rgba8", {6, 8}, &kColourAlpha, true}, PngCase{"rgba16", {6, 16}, &kColourAlpha, true},
                      PngCase{"rgba8Interlaced", {6, 8, true}, &kColourAlpha, true},
                      PngCase{"rgba16Interlaced", {6, 16, true}, &kColourAlpha, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PngReader, DecodesAPictureOfOnePixelAndAWideOne) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{300, 2}}) {
        const Picture picture = Pattern(kColourAlpha, w, h);
        const auto pixmap = Decode(EncodePng(picture, {6, 8, true}));
        ASSERT_TRUE(pixmap) << w << "x" << h;
        EXPECT_TRUE(SamePixels(picture, *pixmap));
    }
}

// ---- Bad files --------------------------------------------------------------------------

Bytes SmallPng() { return EncodePng(Pattern(kColours, 40, 30), {2, 8}); }

// Sets the IHDR's width and height and mends its checksum, so that only the size is wrong.
Bytes WithSize(Bytes png, uint32_t width, uint32_t height) {
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    put(29, static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), png.data() + 12, 17)));
    return png;
}

TEST(PngReader, RefusesEveryTruncation) {
    const Bytes whole = SmallPng();
    ASSERT_TRUE(Decode(whole));
    // Up to the end of the image data; what follows it (IEND) is not needed for the pixels.
    for (size_t length = 1; length + 12 < whole.size(); length += 7) {
        EXPECT_FALSE(Decode(Bytes(whole.begin(), whole.begin() + length))) << length;
    }
}

TEST(PngReader, RefusesCorruptImageData) {
    Bytes png = SmallPng();
    for (size_t at = 41; at < png.size() - 16; ++at) png[at] ^= 0x5A;
    EXPECT_FALSE(Decode(png));
}

TEST(PngReader, RefusesEnormousSizesBeforeDecoding) {
    struct Size {
        uint32_t width, height;
    };
    // 16384x4096 is a size we take, but not from a file too short to hold its rows.
    for (const Size size : {Size{16385, 1}, Size{1, 16385}, Size{16384, 16384}, Size{0x7FFFFFFF, 0x7FFFFFFF},
                            Size{0xFFFFFFFF, 1}, Size{16384, 4096}}) {
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallPng(), size.width, size.height))) << size.width << "x" << size.height;
    }
}

TEST(PngReader, TheSizeMendingAloneKeepsAFileValid) {
    EXPECT_TRUE(Decode(WithSize(SmallPng(), 40, 30)));
}

// ---- Side chunks --------------------------------------------------------------------------

constexpr size_t kEndOfHeader = 33;  // signature and IHDR

void PutBigEndian(Bytes& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A whole chunk, its checksum right.
Bytes Chunk(const char* type, const Bytes& data) {
    Bytes chunk;
    PutBigEndian(chunk, static_cast<uint32_t>(data.size()));
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    const uLong crc = crc32(crc32(0, nullptr, 0), chunk.data() + 4, static_cast<uInt>(data.size() + 4));
    PutBigEndian(chunk, static_cast<uint32_t>(crc));
    return chunk;
}

// The file with a chunk between its header and its image data.
Bytes WithSideChunk(Bytes png, const Bytes& chunk) {
    png.insert(png.begin() + kEndOfHeader, chunk.begin(), chunk.end());
    return png;
}

#ifdef ALLOCATION_PROBE_SEES_MALLOC
TEST(PngReader, TheAllocationProbeSeesLibpngsOwnBlocks) {
    // libpng holds a row of 16-bit RGBA as the file stores it, twice the pixmap's row.
    const Picture wide = Pattern(kColourAlpha, 16384, 1);
    const Bytes png = EncodePng(wide, {6, 16});
    EXPECT_GE(LargestAllocationDuring([&] { ASSERT_TRUE(Decode(png)); }), size_t{16384 * 8});
}
#endif

class SideChunk : public ::testing::TestWithParam<const char*> {};

// A side chunk claims 2 GiB and holds nothing: 41 bytes in all.
TEST_P(SideChunk, ThatClaimsMoreThanTheFileHoldsCostsNothing) {
    const Bytes whole = SmallPng();
    Bytes png(whole.begin(), whole.begin() + kEndOfHeader);
    PutBigEndian(png, 0x7FFFFFFF);
    png.insert(png.end(), GetParam(), GetParam() + 4);
    ASSERT_EQ(png.size(), 41u);
    EXPECT_TRUE(RefusedCheaply(png));
}

// The reader needs none of these chunks: one larger than any block it takes is passed over.
TEST_P(SideChunk, LargerThanAnyBlockTheReaderTakesIsPassedOver) {
    const Bytes png = WithSideChunk(SmallPng(), Chunk(GetParam(), Bytes(12 << 20, 'x')));
    bool decoded = false;
    EXPECT_LT(LargestAllocationDuring([&] { decoded = Decode(png).has_value(); }), kSmallAllocation);
    EXPECT_TRUE(decoded);
}

INSTANTIATE_TEST_SUITE_P(TextPaletteAndExif, SideChunk, ::testing::Values("tEXt", "zTXt", "iTXt", "sPLT", "eXIf"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PngReader, CountsOnlyImageDataTowardsTheSizeAFileCanHold) {
    // 16384x4096 RGB needs 195 KB of image data at deflate's best; this file has the image
    // data of a 40x30 picture, and 256 KB of side chunks: text, or a kind libpng does not know.
    for (const char* type : {"tEXt", "prVt"}) {
        const Bytes padded = WithSideChunk(WithSize(SmallPng(), 16384, 4096), Chunk(type, Bytes(256 << 10, 'x')));
        EXPECT_TRUE(RefusedCheaply(padded)) << type;
    }
}

TEST(PngReader, TakesAFlatPictureThatDeflatePacksNearItsBest) {
    // About 930 bytes to one, near the 1032 that the size check allows.
    const Picture flat = Pattern({{90, 160, 30, 255}}, 8192, 2048);
    const auto pixmap = Decode(EncodePng(flat, {2, 8}));
    ASSERT_TRUE(pixmap);
    EXPECT_TRUE(SamePixels(flat, *pixmap));
}

}  // namespace
