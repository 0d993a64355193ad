/*
 * Writes encoded pictures to disk and loads them through gfx::LoadPicture, checking what the
 * loader adds to plain decoding: masking, flags, handles and the choice of reader. The mask colour
 * and automatic centring are set by free functions and affect later loads, so the fixture resets
 * both around each test. A test that changes either must do so before it loads.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "graphics/image.h"
#include "picture_fixtures.h"

namespace {

using namespace picture_fixtures;
using namespace picture_writers;

const char* const kFolder = "load_test";

// Black, white, red and a dark grey that is not black.
const std::vector<Rgba> kOpaque = {{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 0, 0, 255}, {1, 1, 1, 255}};

class PictureLoad : public ::testing::Test {
protected:
    // The reset here covers settings left by tests outside this fixture, and the one in TearDown
    // covers those changed inside it. An existing folder is no error for create_directories.
    void SetUp() override {
        std::filesystem::create_directories(kFolder);
        gfx::AutoMidHandle(false);
        gfx::SetMaskColor(0, 0, 0);
    }
    void TearDown() override {
        gfx::AutoMidHandle(false);
        gfx::SetMaskColor(0, 0, 0);
    }

    // Writes the bytes as load_test\<name> and loads them as the application does, through
    // a relative path with backslashes.
    static rt::Ref<gfx::TImage> Load(const std::string& name, const Bytes& bytes, int flags = -1) {
        WriteFile(std::string(kFolder) + "/" + name, bytes);
        return gfx::LoadPicture(".\\" + std::string(kFolder) + "\\" + name, flags);
    }

    // The picture as the mask should leave it: pixels of the colour made transparent.
    static Picture Masked(Picture picture, Rgba colour) {
        // The comparison is exact and ignores the alpha of the given colour: with {0, 0, 0, 0},
        // black gets alpha 0 while the grey {1, 1, 1} keeps 255.
        for (size_t i = 0; i < picture.rgba.size(); i += 4) {
            uint8_t* p = picture.rgba.data() + i;
            if (p[0] == colour.r && p[1] == colour.g && p[2] == colour.b) p[3] = 0;
        }
        return picture;
    }
};

// The encoder is a plain function pointer, so the lambdas in the table must not capture anything.
struct Format {
    const char* name;
    Bytes (*encode)(const Picture&);
    bool hasAlpha;
};

// The order matters: ChoosesTheReaderByContentNotByName picks "tga 24" by its position, index 4.
const Format kFormats[] = {
    {"png rgb", [](const Picture& p) { return EncodePng(p, {2, 8}); }, false},
    {"png rgba", [](const Picture& p) { return EncodePng(p, {6, 8}); }, true},
    {"jpeg rgb", [](const Picture& p) { return EncodeJpeg(p, {100, false, false, false, true}); }, false},
    {"bmp 24", [](const Picture& p) { return EncodeBmp(p, {}); }, false},
    {"tga 24", [](const Picture& p) { return EncodeTga(p, {}); }, false},
    {"tga 32 with alpha", [](const Picture& p) { return EncodeTga(p, {2, false, 32, 24, 0, 8}); }, true},
};

TEST_F(PictureLoad, DefaultFlagsMaskBlackOnlyWhereTheFormatHasNoAlpha) {
    // Flat 8x8 blocks let the JPEG entry be compared with no tolerance. Black and {1, 1, 1} must
    // also stay apart after decoding, or the mask would take the wrong pixels.
    const Picture picture = Blocks(kOpaque, 64, 16);
    for (const Format& format : kFormats) {
        const auto image = Load("masked.png", format.encode(picture));
        ASSERT_TRUE(image) << format.name;
        // The default flags value of -1 is expected to come back as these two flags, not as -1.
        EXPECT_EQ(image->flags, gfx::MaskedPicture | gfx::FilteredPicture) << format.name;
        const Picture expected = format.hasAlpha ? picture : Masked(picture, {0, 0, 0, 0});
        EXPECT_TRUE(SamePixels(expected, image->pixels)) << format.name;
    }
}

TEST_F(PictureLoad, WithoutTheMaskFlagBlackStaysOpaque) {
    const Picture picture = Blocks(kOpaque, 16, 16);
    const auto image = Load("unmasked.bmp", EncodeBmp(picture, {}), gfx::FilteredPicture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->flags, gfx::FilteredPicture);
    EXPECT_TRUE(SamePixels(picture, image->pixels));
}

TEST_F(PictureLoad, TheMaskColourCanBeChanged) {
    const Picture picture = Blocks(kOpaque, 16, 16);
    gfx::SetMaskColor(255, 0, 0);
    const auto image = Load("red.png", EncodePng(picture, {2, 8}));
    ASSERT_TRUE(image);
    EXPECT_TRUE(SamePixels(Masked(picture, {255, 0, 0, 0}), image->pixels));
}

TEST_F(PictureLoad, KeepsTheSizeAndTheFlagsItWasGiven) {
    const auto image = Load("sized.png", EncodePng(Pattern(kOpaque, 37, 11), {6, 8}), gfx::MaskedPicture);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 37);
    EXPECT_EQ(image->height, 11);
    // Passing one flag must not bring in the other default, so FilteredPicture has to be absent
    // here.
    EXPECT_EQ(image->flags, gfx::MaskedPicture);
    EXPECT_STREQ(image->Class().name, "TImage");
    EXPECT_EQ(rt::Downcast<gfx::TImage>(image.get()), image.get());
}

TEST_F(PictureLoad, CentresTheHandleOnlyWhenAutomaticCentringIsOn) {
    struct Case {
        int width, height;
        bool centred;
        float handleX, handleY;
    };
    // Odd sizes show that the handle is not rounded: 101 / 2 gives 50.5. These halves are exact in
    // a float, so plain equality works. The last case repeats the first size with centring off,
    // after it has been on.
    const Case cases[] = {{101, 7, true, 50.5f, 3.5f}, {40, 30, true, 20.0f, 15.0f}, {1, 1, true, 0.5f, 0.5f},
                          {101, 7, false, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        gfx::AutoMidHandle(c.centred);
        const auto image = Load("handle.png", EncodePng(Pattern(kOpaque, c.width, c.height), {2, 8}));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->handleX, c.handleX) << c.width << "x" << c.height << " centred " << c.centred;
        EXPECT_EQ(image->handleY, c.handleY) << c.width << "x" << c.height << " centred " << c.centred;
    }
}

TEST_F(PictureLoad, ChoosesTheReaderByContentNotByName) {
    const Picture picture = Blocks(kOpaque, 16, 8);
    const Format& tga = kFormats[4];
    for (const Format& format : kFormats) {
        // Comparing addresses works because both references point into kFormats.
        const std::string name = std::string("named_wrongly.") + (&format == &tga ? "bmp" : "tga");
        const auto image = Load(name, format.encode(picture));
        ASSERT_TRUE(image) << format.name;
        EXPECT_EQ(image->width, 16) << format.name;
    }
}

TEST_F(PictureLoad, GivesNoneForWhatIsNoPicture) {
    EXPECT_FALSE(gfx::LoadPicture(".\\load_test\\missing.png", -1));
    // SetUp has created this folder, so the path exists but is not a file.
    EXPECT_FALSE(gfx::LoadPicture(".\\load_test", -1));
    EXPECT_FALSE(gfx::LoadPicture("", -1));
    EXPECT_FALSE(Load("empty.png", {}));
    const std::string text = "just some text, no picture at all\n";
    // TGA has no signature at its start, so text can only be told from it by implausible header
    // fields.
    EXPECT_FALSE(Load("text.png", Bytes(text.begin(), text.end())));
}

}  // namespace
