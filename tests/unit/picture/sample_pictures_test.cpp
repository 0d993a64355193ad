// The run folders that the build makes: run from the build's run folder.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "graphics/image.h"
#include "graphics/picture/picture_readers.h"

namespace {

struct Build {
    const char* folder;
    const char* stem;
    const char* settingsFile;
};
const Build kBuilds[] = {{"template", "template", "settings.txt"}, {"chart", "chart", "charts.txt"}};

std::string PictureName(const Build& build, int number) {
    return std::string(build.stem) + (number == 1 ? "" : std::to_string(number)) + ".png";
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SamplePictures, EveryPictureLoadsFitsTheWindowAndShowsTheColourKey) {
    gfx::AutoMidHandle(true);
    for (const Build& build : kBuilds) {
        for (int number = 1; number <= 9; ++number) {
            const std::string name = PictureName(build, number);
            const auto image = gfx::LoadPicture(".\\" + std::string(build.folder) + "\\settings\\" + name, -1);
            ASSERT_TRUE(image) << name;
            EXPECT_GE(image->width, 100) << name;
            EXPECT_LE(image->width, 512) << name;
            EXPECT_GE(image->height, 100) << name;
            EXPECT_LE(image->height, 512) << name;
            EXPECT_EQ(image->handleX, image->width / 2.0f) << name;
            int keyRed = 0;
            const std::vector<uint8_t>& rgba = image->pixels.rgba;
            for (size_t i = 0; i < rgba.size(); i += 4) {
                keyRed += rgba[i] == 255 && rgba[i + 1] == 0 && rgba[i + 2] == 0 && rgba[i + 3] >= 128;
            }
            EXPECT_GE(keyRed, 5000) << name;
        }
    }
    gfx::AutoMidHandle(false);
}

TEST(SamplePictures, EachBuildUsesEveryReader) {
    for (const Build& build : kBuilds) {
        std::set<std::string> formats;
        for (int number = 1; number <= 9; ++number) {
            const std::vector<uint8_t> bytes = FileBytes(std::string(build.folder) + "/settings/" + PictureName(build, number));
            const gfx::picture::ByteView file{bytes.data(), bytes.size()};
            formats.insert(gfx::picture::IsPng(file)    ? "png"
                           : gfx::picture::IsJpeg(file) ? "jpeg"
                           : gfx::picture::IsBmp(file)  ? "bmp"
                           : gfx::picture::IsTga(file)  ? "tga"
                                                        : "unknown");
        }
        EXPECT_EQ(formats, (std::set<std::string>{"png", "jpeg", "bmp", "tga"})) << build.folder;
    }
}

TEST(SamplePictures, SettingsAskForA512SquareAndStep1) {
    for (const Build& build : kBuilds) {
        // Text mode: the line ends are Windows ones.
        std::ifstream in(std::string(build.folder) + "/settings/" + build.settingsFile);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_EQ(lines, (std::vector<std::string>{"5", "1", "2", "5", "1", "2", "1"})) << build.folder;
    }
}

}  // namespace
