#include <gtest/gtest.h>

#include <string>

#include "app_state_for_tests.h"
#include "build_profile.h"
#include "scratch_folder.h"
#include "settings.h"

namespace {

using namespace std::string_literals;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
    ScratchFolder folder;
};

struct SettingsCase {
    const char* what;
    // A std::string, so that a row can hold zero bytes; a plain char pointer would end at the
    // first one.
    std::string bytes;
    int width, height, step;
    // The last character of line 7 as the reader left it.
    std::string lastLine;
};

const SettingsCase kCases[] = {
    {"640 by 480, step 4", "6\n4\n0\n4\n8\n0\n3\n", 640, 480, 4, "3"},
    {"an empty file", "", 512, 512, 1, ""},
    {"only line 1", "8", 800, 512, 1, ""},
    {"CR LF line ends", "6\r\n4\r\n0\r\n4\r\n8\r\n0\r\n3\r\n", 640, 480, 4, "3"},
    {"only the last character counts", "12\n1024\n5\n", 245, 512, 1, ""},
    {"a blank after the digit hides it", "8 \n2\n3\n", 535, 512, 1, ""},
    {"a tab after the digit hides it", "8\t\n\n\n9\t\n", 512, 512, 1, ""},
    {"line 1 empty, lines 2 and 3 add to 512", "\n5\n5\n", 567, 512, 1, ""},
    {"000 gives 0", "0\n0\n0\n0\n0\n0\n", 0, 0, 1, ""},
    {"999 gives 999", "9\n9\n9\n9\n9\n9\n", 999, 999, 1, ""},
    {"007 gives 7", "0\n0\n7\n0\n0\n7\n", 7, 7, 1, ""},
    {"line 7 with no line end", "\n\n\n\n\n\n6", 512, 512, 7, "6"},
    {"line 7 not a digit", "\n\n\n\n\n\nx\n", 512, 512, 1, "x"},
    {"an eighth line is never read", "1\n1\n1\n1\n1\n1\n4\n9\n9\n", 111, 111, 5, "4"},
    {"carriage returns alone make one line", "6\r4\r0\r4\r8\r0\r3\r", 300, 512, 1, ""},
    {"a zero byte ends a line", "7\0" "2\0" "1\n"s, 721, 512, 1, ""},
    {"a UTF-8 mark before line 1's digit", "\xEF\xBB\xBF" "6\n4\n", 640, 512, 1, ""},
    {"a UTF-8 mark alone on line 1", "\xEF\xBB\xBF\n4\n", 552, 512, 1, ""},
    {"a digit of another script", "\xD9\xA6\n\xEF\xBC\x94\n", 512, 512, 1, ""},
    {"a line far longer than any buffer", std::string(100000, 'x') + "3\n", 300, 512, 1, ""},
};

TEST_F(SettingsTest, FilesGiveTheirWidthHeightAndStep) {
    for (const SettingsCase& c : kCases) {
        // Keeps one row's results out of the next: the empty file expects 512 by 512 right after a
        // row that ended at 640 by 480.
        ResetAppState();
        folder.Write(profile.settingsFile, c.bytes);
        ReadSettings();
        EXPECT_EQ(windowWidth, c.width) << c.what;
        EXPECT_EQ(windowHeight, c.height) << c.what;
        EXPECT_EQ(step, c.step) << c.what;
        EXPECT_EQ(settingsLine, c.lastLine) << c.what;
        EXPECT_TRUE(settingsStream) << c.what;
    }
}

TEST_F(SettingsTest, LineSevenGivesOneForZeroAndOneMoreThanTheDigitFromTwo) {
    const int steps[10] = {1, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int digit = 0; digit <= 9; ++digit) {
        ResetAppState();
        folder.Write(profile.settingsFile, "\n\n\n\n\n\nstep " + std::to_string(digit) + "\n");
        ReadSettings();
        EXPECT_EQ(step, steps[digit]) << "line 7 ending in " << digit;
    }
}

TEST_F(SettingsTest, StepIsSetToOneBeforeLineSeven) {
    step = 200;
    folder.Write(profile.settingsFile, "5\n");
    ReadSettings();
    EXPECT_EQ(step, 1);
}

TEST_F(SettingsTest, TheFileIsClosedAfterTheSeventhLine) {
    folder.Write(profile.settingsFile, "1\n2\n3\n4\n5\n6\n7\n8\n");
    ReadSettings();
    ASSERT_TRUE(settingsStream);
    // The file has an eighth line, so a stream still open would return 8 here.
    EXPECT_EQ(settingsStream->ReadLine(), "") << "a closed stream gives nothing more";
    char byte = 0;
    EXPECT_EQ(settingsStream->Read(&byte, 1), 0);
}

TEST_F(SettingsTest, OnlyThisBuildsFileIsRead) {
    const char* other = kChartBuild ? ".\\settings\\settings.txt" : ".\\settings\\charts.txt";
    // If this file were read, the result would be 999 by 999 with step 10.
    folder.Write(other, "9\n9\n9\n9\n9\n9\n9\n");
    ReadSettings();
    EXPECT_EQ(windowWidth, 512);
    EXPECT_EQ(windowHeight, 512);
    EXPECT_EQ(step, 1);
}

TEST_F(SettingsTest, AMissingFileLeavesTheDefaults) {
    ReadSettings();
    // The flag tells a stream that was set to none from one that was never set.
    EXPECT_TRUE(settingsStreamSet);
    EXPECT_FALSE(settingsStream);
    EXPECT_EQ(windowWidth, 512);
    EXPECT_EQ(windowHeight, 512);
    EXPECT_EQ(step, 1);
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileLeavesTheDefaults) {
    folder.MakeFolder(profile.settingsFile);
    ReadSettings();
    EXPECT_FALSE(settingsStream);
    EXPECT_EQ(windowWidth, 512);
    EXPECT_EQ(windowHeight, 512);
    EXPECT_EQ(step, 1);
}

}  // namespace
