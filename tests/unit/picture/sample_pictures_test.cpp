// The sample pictures and settings files that the build writes into its run folders, written
// here into a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "graphics/image.h"
#include "graphics/picture/picture_readers.h"
#include "sample_files.h"
#include "scratch_folder.h"

namespace {

// A run folder and the name of its settings file; both the settings file and the pictures lie in
// the folder's "settings" subfolder.
struct Build {
    const char* folder;
    const char* settingsFile;
};
const Build kBuilds[] = {{"template", "settings.txt"}, {"chart", "charts.txt"}};

// The first picture carries no number: for "chart", 1 gives chart.png and 4 gives chart4.png.
std::string PictureName(const Build& build, int number) {
    return std::string(build.folder) + (number == 1 ? "" : std::to_string(number)) + ".png";
}

std::string PicturePath(const Build& build, int number) {
    return std::string(build.folder) + "/settings/" + PictureName(build, number);
}

// Reads in binary so that no line ends are converted. A file that cannot be opened gives an empty
// vector rather than an error, so a caller that needs the file must check for that.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SamplePictures : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with samples
    // that were not written.
    void SetUp() override { ASSERT_TRUE(samples::WriteMissing(".", samples::SampleFiles())); }

    // As a member it is constructed before SetUp runs and destroyed after the test has ended, so
    // it is in place when the samples are written to "." and while the relative paths are read.
    ScratchFolder folder_;
};

TEST_F(SamplePictures, EveryPictureLoadsAndFitsTheWindow) {
    // Centring must be on before the loads, because the handle of each loaded image is checked
    // below.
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
            // Dividing by 2.0f keeps the half for odd widths, where integer division would drop
            // it.
            EXPECT_EQ(image->handleX, image->width / 2.0f) << name;
        }
    }
    gfx::AutoMidHandle(false);
}

// A lossless picture holds the colour key exactly, so it shows the desktop through its
// see-through parts; JPEG cannot hold it exactly, so a JPEG sample has none, and no pixel of
// any sample is a red that the key misses, which would show as a red blotch.
TEST_F(SamplePictures, LosslessOnesKeyOutExactlyAndJpegOnesHoldNoRed) {
    for (const Build& build : kBuilds) {
        for (int number = 1; number <= 9; ++number) {
            const std::string name = PictureName(build, number);
            const std::vector<uint8_t> bytes = FileBytes(PicturePath(build, number));
            const gfx::picture::ByteView file{bytes.data(), bytes.size()};
            gfx::Pixmap pixmap;
            ASSERT_TRUE(gfx::picture::DecodePicture(file, pixmap)) << name;
            int keyRed = 0, nearRed = 0;
            const std::vector<uint8_t>& rgba = pixmap.rgba;
            for (size_t i = 0; i < rgba.size(); i += 4) {
                // Pixels less than half opaque count neither as key nor as near misses.
                if (rgba[i + 3] < 128) continue;
                const bool exact = rgba[i] == 255 && rgba[i + 1] == 0 && rgba[i + 2] == 0;
                keyRed += exact;
                // For example, {254, 0, 0} and {160, 80, 80} count as near misses, while {255, 0,
                // 0} is the key itself and {159, 0, 0} is too dark to count.
                nearRed += !exact && rgba[i] >= 160 && rgba[i + 1] <= 80 && rgba[i + 2] <= 80;
            }
            EXPECT_EQ(nearRed, 0) << name;
            if (gfx::picture::IsJpeg(file)) {
                EXPECT_EQ(keyRed, 0) << name;
            } else {
                // The high minimum asks for a real see-through area: in a 100x100 picture it would
                // be half of all pixels, so a few stray key pixels do not pass.
                EXPECT_GE(keyRed, 5000) << name;
            }
        }
    }
}

TEST_F(SamplePictures, EachBuildUsesEveryReader) {
    for (const Build& build : kBuilds) {
        std::set<std::string> formats;
        for (int number = 1; number <= 9; ++number) {
            const std::vector<uint8_t> bytes = FileBytes(PicturePath(build, number));
            const gfx::picture::ByteView file{bytes.data(), bytes.size()};
            // The formats with a signature are asked first and TGA, which has none at its start,
            // last. A file that no check claims adds "unknown", which makes the comparison below
            // fail.
            formats.insert(gfx::picture::IsPng(file)    ? "png"
                           : gfx::picture::IsJpeg(file) ? "jpeg"
                           : gfx::picture::IsBmp(file)  ? "bmp"
                           : gfx::picture::IsTga(file)  ? "tga"
                                                        : "unknown");
        }
        // The set drops duplicates, so nine pictures must come down to exactly these four names,
        // however often each occurs.
        EXPECT_EQ(formats, (std::set<std::string>{"png", "jpeg", "bmp", "tga"})) << build.folder;
    }
}

TEST_F(SamplePictures, SettingsAskForA512SquareAndStep1) {
    for (const Build& build : kBuilds) {
        // Text mode: the line ends are Windows ones.
        std::ifstream in(std::string(build.folder) + "/settings/" + build.settingsFile);
        std::vector<std::string> lines;
        // The newline after the last value adds no empty line, as getline then fails without
        // reading anything.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_EQ(lines, (std::vector<std::string>{"5", "1", "2", "5", "1", "2", "1"})) << build.folder;
    }
}

// A person may change, add or delete files in a run folder; the next build writes back only
// what was deleted.
TEST_F(SamplePictures, WritingAgainOnlyRestoresWhatIsMissing) {
    const std::string changed = "template/settings/template.png";
    const std::string deleted = "chart/settings/chart4.png";
    const std::string added = "chart/settings/notes.txt";
    const std::string settings = "template/settings/settings.txt";
    // Each temporary stream is closed at the end of its statement, so the contents are on disk
    // before anything reads them or the samples are written again.
    std::ofstream(changed, std::ios::binary | std::ios::trunc) << "my own picture";
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << "6\n4\n0\n";
    std::ofstream(added, std::ios::binary) << "kept";
    const std::vector<uint8_t> original = FileBytes(deleted);
    // Without this check, a sample that never existed would read as empty both before and after,
    // and the comparison would pass.
    ASSERT_FALSE(original.empty());
    std::filesystem::remove(deleted);

    // The same call as in SetUp, now on a folder where one sample is gone, two have other contents
    // and one file is not a sample.
    ASSERT_TRUE(samples::WriteMissing(".", samples::SampleFiles()));

    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of the whole picture.
    EXPECT_TRUE(FileBytes(deleted) == original) << deleted << " is not the sample it was";
    const auto holds = [](const std::string& path, const std::string& text) {
        return FileBytes(path) == std::vector<uint8_t>(text.begin(), text.end());
    };
    EXPECT_TRUE(holds(changed, "my own picture")) << changed << " was replaced";
    EXPECT_TRUE(holds(settings, "6\n4\n0\n")) << settings << " was replaced";
    EXPECT_TRUE(holds(added, "kept")) << added << " was replaced";
}

}  // namespace
