#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app_state_for_tests.h"
#include "build_profile.h"

namespace {

TEST(BuildProfile, HoldsTheFixedValuesOfThisBuild) {
    const std::string stem = kChartBuild ? "chart" : "template";
    EXPECT_STREQ(profile.settingsFile,
                 kChartBuild ? ".\\settings\\charts.txt" : ".\\settings\\settings.txt");
    EXPECT_STREQ(profile.pictureFiles[0], (".\\settings\\" + stem + ".png").c_str())
        << "the file of digit 1 carries no digit";
    for (int digit = 2; digit <= 9; ++digit) {
        EXPECT_EQ(profile.pictureFiles[digit - 1],
                  ".\\settings\\" + stem + std::to_string(digit) + ".png");
    }
    EXPECT_STREQ(profile.windowTitle,
                 kChartBuild ? "Text & Charts By Tolvane" : "Brisvale Template By Tolvane");
    EXPECT_EQ(profile.rotation, !kChartBuild);
    EXPECT_EQ(profile.alphaFlags, kChartBuild ? 0x27u : 0x02u);
    EXPECT_EQ(profile.colorKeyAlphaFlags, kChartBuild ? 0x27u : 0x03u);
}

// A child process starts as the program does, before any code of the application ran.
TEST(ApplicationState, HoldsItsStartValuesAtLoad) {
    EXPECT_EXIT(
        {
            const bool asAtLoad = angle == 0 && step == 1 && !picture && !keySink &&
                                  windowWidth == 512 && windowHeight == 512 && !settingsStream &&
                                  !settingsStreamSet && settingsLine.empty();
            std::_Exit(asAtLoad ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
