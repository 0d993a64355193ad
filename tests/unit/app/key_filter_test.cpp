#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_state_for_tests.h"
#include "build_profile.h"
#include "key_filter.h"
#include "scratch_folder.h"

namespace {

constexpr int kEnter = 13, kEscape = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

rt::Ref<ev::TEvent> Key(int code, int kind = ev::KeyDown, int mods = 0) {
    return ev::CreateEvent(kind, nullptr, code, mods);
}

int Press(int code, int kind = ev::KeyDown, int mods = 0) {
    return KeyFilter(Key(code, kind, mods).get(), nullptr);
}

class KeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAppState(); }
    void TearDown() override { ResetAppState(); }
};

struct KeySequence {
    const char* what;
    int startAngle, startStep;
    std::vector<int> keys;
    // Where the build turns the picture; the chart build only wraps, clamps and resets.
    int rotationAngle, rotationStep;
    int chartAngle, chartStep;
};

const KeySequence kSequences[] = {
    {"right from the start", 0, 1, {kRight}, 1, 1, 0, 1},
    {"left from the start", 0, 1, {kLeft}, 359, 1, 0, 1},
    {"right reaches 360, not 0", 359, 1, {kRight}, 360, 1, 359, 1},
    {"right past 360 gives 1", 359, 1, {kRight, kRight}, 1, 1, 359, 1},
    {"left reaches 0, not 360", 1, 1, {kLeft}, 0, 1, 1, 1},
    {"left past 0 gives 359", 1, 1, {kLeft, kLeft}, 359, 1, 1, 1},
    {"right wraps by the step", 355, 10, {kRight}, 5, 10, 355, 10},
    {"left wraps by the step", 5, 10, {kLeft}, 355, 10, 5, 10},
    {"step 360 from 0 gives 360", 0, 360, {kRight}, 360, 360, 0, 360},
    {"step 360 from 360 stays 360", 360, 360, {kRight}, 360, 360, 360, 360},
    {"step 360 left from 360 gives 0", 360, 360, {kLeft}, 0, 360, 360, 360},
    {"step 360 left from 0 stays 0", 0, 360, {kLeft}, 0, 360, 0, 360},
    {"down from 1 gives 0, then 0", 0, 1, {kDown, kDown}, 0, 0, 0, 1},
    {"step 0 turns nothing", 90, 0, {kRight, kLeft}, 90, 0, 90, 0},
    {"up from 0 gives 1", 0, 0, {kUp}, 0, 1, 0, 0},
    {"up at 360 stays 360", 0, 360, {kUp}, 0, 360, 0, 360},
    {"enter sets the angle to 0 and keeps the step", 200, 7, {kEnter}, 0, 7, 0, 7},
    {"enter after turning", 10, 5, {kRight, kEnter}, 0, 5, 0, 5},
    {"held right turns once per repeat", 0, 3, {kRight, kRight, kRight}, 9, 3, 0, 3},
    {"other keys change nothing", 45, 5, {'A', 48, 97, 105, 0x70, 0}, 45, 5, 45, 5},
};

TEST_F(KeyFilterTest, KeySequencesGiveTheAngleAndStepOfThisBuild) {
    for (const KeySequence& sequence : kSequences) {
        angle = sequence.startAngle;
        step = sequence.startStep;
        for (int key : sequence.keys) EXPECT_EQ(Press(key), 0) << sequence.what;
        EXPECT_EQ(angle, kChartBuild ? sequence.chartAngle : sequence.rotationAngle) << sequence.what;
        EXPECT_EQ(step, kChartBuild ? sequence.chartStep : sequence.rotationStep) << sequence.what;
    }
}

TEST_F(KeyFilterTest, ShiftAndCtrlMakeNoDifference) {
    angle = 10;
    step = 4;
    for (int mods : {int{ev::ModShift}, int{ev::ModCtrl}, ev::ModShift | ev::ModCtrl}) {
        Press(kRight, ev::KeyDown, mods);
    }
    EXPECT_EQ(angle, kChartBuild ? 10 : 22);
    Press(kEnter, ev::KeyDown, ev::ModCtrl);
    EXPECT_EQ(angle, 0);
}

TEST_F(KeyFilterTest, OnlyKeyDownActsAndEveryAnswerIsZero) {
    angle = 100;
    step = 5;
    for (int kind : {int{ev::KeyChar}, int{ev::KeyUp}, int{ev::KeyRepeat}, int{ev::MouseDown}}) {
        EXPECT_EQ(Press(kRight, kind), 0);
        EXPECT_EQ(Press(kEnter, kind), 0);
        EXPECT_EQ(Press(kEscape, kind), 0) << "only a key-down Escape ends the program";
    }
    EXPECT_EQ(angle, 100);
    EXPECT_EQ(step, 5);
}

// The range rules run after every key-down, whatever the key.
TEST_F(KeyFilterTest, AnyKeyBringsAnOutOfRangeStateBackInRange) {
    angle = 400;
    step = -3;
    Press('Q');
    EXPECT_EQ(angle, 40);
    EXPECT_EQ(step, 0);
    angle = -20;
    step = 999;
    Press('Q');
    EXPECT_EQ(angle, 340);
    EXPECT_EQ(step, 360);
}

TEST_F(KeyFilterTest, EscapeEndsTheProgramWithStatusZero) {
    angle = 123;
    EXPECT_EXIT(Press(kEscape), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(Press(kEscape, ev::KeyDown, ev::ModShift), ::testing::ExitedWithCode(0), "");
}

class DigitKeyTest : public KeyFilterTest {
protected:
    // Picture n is n+10 pixels wide, so the width tells which file was loaded.
    void WriteAllPictures() {
        for (int digit = 1; digit <= 9; ++digit) {
            folder.WritePng(profile.pictureFiles[digit - 1], digit + 10, 3);
        }
    }
    ScratchFolder folder;
};

TEST_F(DigitKeyTest, EachDigitLoadsItsOwnFile) {
    WriteAllPictures();
    for (int digit = 1; digit <= 9; ++digit) {
        Press('0' + digit);
        ASSERT_TRUE(picture) << "digit " << digit;
        EXPECT_EQ(picture->width, digit + 10) << "digit " << digit;
    }
}

TEST_F(DigitKeyTest, ZeroAndKeypadDigitsChooseNoPicture) {
    WriteAllPictures();
    Press('5');
    gfx::TImage* shown = picture.get();
    for (int key : {48, 96, 97, 101, 105}) Press(key);
    EXPECT_EQ(picture.get(), shown);
}

TEST_F(DigitKeyTest, ReplacingReleasesThePreviousPictureExactlyOnce) {
    WriteAllPictures();
    Press('2');
    rt::Ref<gfx::TImage> previous = picture;
    ASSERT_EQ(previous->RefCount(), 2);
    Press('7');
    EXPECT_EQ(previous->RefCount(), 1) << "only our own reference is left";
    EXPECT_EQ(picture->width, 17);
    EXPECT_EQ(picture->RefCount(), 1);
}

TEST_F(DigitKeyTest, TheSameDigitLoadsAfreshEveryTime) {
    WriteAllPictures();
    Press('3');
    rt::Ref<gfx::TImage> first = picture;
    Press('3');
    EXPECT_NE(picture.get(), first.get());
    EXPECT_EQ(first->RefCount(), 1);
    EXPECT_EQ(picture->width, 13);
}

TEST_F(DigitKeyTest, AFailedLoadReleasesThePreviousPictureAndHoldsNone) {
    folder.WritePng(profile.pictureFiles[0], 4, 4);
    folder.Write(profile.pictureFiles[1], "not a picture at all");
    Press('1');
    rt::Ref<gfx::TImage> previous = picture;
    ASSERT_TRUE(previous);
    Press('2');
    EXPECT_FALSE(picture) << "a file that no reader decodes";
    EXPECT_EQ(previous->RefCount(), 1);
    Press('1');
    ASSERT_TRUE(picture);
    previous = picture;
    Press('9');
    EXPECT_FALSE(picture) << "a file that does not exist";
    EXPECT_EQ(previous->RefCount(), 1);
    Press('9');
    EXPECT_FALSE(picture) << "a failed load while none is held";
}

}  // namespace
