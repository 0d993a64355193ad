#include <gtest/gtest.h>

#include "allocation_probe.h"
#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using picture_writers::EncodeJpeg;
using picture_writers::JpegOptions;

// Smooth enough for JPEG to give back closely.
Picture Gradient(int width, int height, bool grey) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = picture.At(x, y);
            const uint8_t across = static_cast<uint8_t>(x * 255 / (width - 1));
            const uint8_t down = static_cast<uint8_t>(y * 255 / (height - 1));
            p[0] = across, p[1] = grey ? across : down, p[2] = grey ? across : 128, p[3] = 255;
        }
    }
    return picture;
}

JpegOptions Jpeg(bool grey, bool progressive, bool rgb = false, bool scanPerCoefficient = false) {
    return JpegOptions{95, grey, progressive, scanPerCoefficient, rgb};
}

JpegOptions Cmyk(bool ycck) {
    JpegOptions options = Jpeg(false, false);
    options.cmyk = !ycck;
    options.ycck = ycck;
    return options;
}

struct JpegCase {
    const char* name;
    JpegOptions options;
};

class JpegVariant : public ::testing::TestWithParam<JpegCase> {};

TEST_P(JpegVariant, DecodesCloseToTheOriginal) {
    const JpegCase& c = GetParam();
    const Picture picture = Gradient(37, 23, c.options.grey);
    const auto pixmap = Decode(EncodeJpeg(picture, c.options));
    ASSERT_TRUE(pixmap);
    EXPECT_FALSE(pixmap->hasAlpha);
    EXPECT_TRUE(SamePixels(picture, *pixmap, 8));
}

INSTANTIATE_TEST_SUITE_P(AllKinds, JpegVariant,
                         ::testing::Values(JpegCase{"baselineColour", Jpeg(false, false)},
                                           JpegCase{"progressiveColour", Jpeg(false, true)},
                                           JpegCase{"baselineGrey", Jpeg(true, false)},
                                           JpegCase{"progressiveGrey", Jpeg(true, true)},
                                           JpegCase{"rgbColourSpace", Jpeg(false, false, true)},
                                           JpegCase{"adobeCmyk", Cmyk(false)}, JpegCase{"adobeYcck", Cmyk(true)},
                                           JpegCase{"sixtyFourScans", Jpeg(true, true, false, true)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bad files --------------------------------------------------------------------------

Bytes SmallJpeg(bool progressive) { return EncodeJpeg(Gradient(64, 48, false), Jpeg(false, progressive)); }

TEST(JpegReader, RefusesTruncation) {
    for (bool progressive : {false, true}) {
        const Bytes whole = SmallJpeg(progressive);
        for (size_t length = 0; length + 2 < whole.size(); length += 11) {
            EXPECT_FALSE(Decode(Bytes(whole.begin(), whole.begin() + length))) << progressive << " " << length;
        }
    }
}

TEST(JpegReader, RefusesCorruptEntropyData) {
    Bytes bytes = SmallJpeg(false);
    const size_t middle = bytes.size() / 2 + 200;
    bytes[middle] = 0xFF;
    bytes[middle + 1] = 0xD3;
    EXPECT_FALSE(Decode(bytes));
}

TEST(JpegReader, StopsAFileWithMoreThanAHundredScans) {
    const Bytes manyScans = EncodeJpeg(Gradient(32, 32, false), Jpeg(false, true, false, true));
    EXPECT_FALSE(Decode(manyScans));
}

// The frame header's height and width, big-endian after its marker.
Bytes WithSize(Bytes jpeg, uint16_t width, uint16_t height) {
    for (size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            jpeg[at + 5] = static_cast<uint8_t>(height >> 8), jpeg[at + 6] = static_cast<uint8_t>(height);
            jpeg[at + 7] = static_cast<uint8_t>(width >> 8), jpeg[at + 8] = static_cast<uint8_t>(width);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(JpegReader, RefusesEnormousSizesBeforeDecoding) {
    for (bool progressive : {false, true}) {
        ASSERT_TRUE(Decode(WithSize(SmallJpeg(progressive), 64, 48)));
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(progressive), 65535, 65535))) << progressive;
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(progressive), 16385, 8))) << progressive;
        EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(progressive), 0, 48))) << progressive;
    }
}

TEST(JpegReader, ReadsAProgressiveFileWholeBeforeAllocatingItsPicture) {
    // A size we take, in a progressive file whose scans are far too short for it.
    EXPECT_TRUE(RefusedCheaply(WithSize(SmallJpeg(true), 8000, 8000)));
}

}  // namespace
