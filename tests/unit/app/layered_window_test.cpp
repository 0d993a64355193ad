#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app_state_for_tests.h"
#include "fake_gadget.h"
#include "layered_window.h"
#include "recording_user32.h"

namespace {

constexpr uint32_t kLayered = 0x00080000;
constexpr uint32_t kTransparent = 0x20;

class LayeredWindowTest : public ::testing::Test {
protected:
    LayeredWindowTest() { window->handle = reinterpret_cast<void*>(0xBEEF); }
    const std::string handle = std::to_string(0xBEEF);
    RecordingUser32 user32;
    rt::Ref<FakeGadget> window = rt::Make<FakeGadget>();
};

TEST_F(LayeredWindowTest, LayeringReadsOnceWritesOnceAndKeepsEveryOtherBit) {
    user32.extendedStyle = static_cast<int32_t>(kTransparent | 0x00000100 | 0x00040000);
    EXPECT_EQ(SetWindowLayered(window.get(), 1, 0), 0);
    EXPECT_EQ(*user32.calls, (std::vector<std::string>{"GetWindowLongA(" + handle + ",-20)",
                                                       "SetWindowLongA(" + handle + ",-20)"}));
    ASSERT_EQ(user32.written.size(), 1u);
    EXPECT_EQ(user32.written[0], kLayered | 0x00000100 | 0x00040000);
}

TEST_F(LayeredWindowTest, AnUnchangedStyleIsStillWrittenOnce) {
    user32.extendedStyle = static_cast<int32_t>(kLayered);
    SetWindowLayered(window.get(), 1, 0);
    EXPECT_EQ(user32.written, std::vector<uint32_t>{kLayered});
}

TEST_F(LayeredWindowTest, AnyNonzeroSwitchCountsAsOn) {
    struct Switches {
        int32_t layered, transparent;
        uint32_t before, after;
    };
    const Switches cases[] = {
        {2, -1, 0, kLayered | kTransparent},
        {-1, 7, 0x10, kLayered | kTransparent | 0x10},
        {0, 0, kLayered | kTransparent | 0x8, 0x8},
        {0, 1, kLayered, kTransparent},
    };
    for (const Switches& c : cases) {
        user32.written.clear();
        user32.extendedStyle = static_cast<int32_t>(c.before);
        SetWindowLayered(window.get(), c.layered, c.transparent);
        EXPECT_EQ(user32.written, std::vector<uint32_t>{c.after})
            << c.layered << "," << c.transparent;
    }
}

TEST_F(LayeredWindowTest, AlphaFromAFractionTruncatesAndKeepsTheLowEightBits) {
    struct Conversion {
        float fraction;
        int alpha;
    };
    const Conversion cases[] = {
        {1.0f, 255},  {0.5f, 127},   {0.25f, 63},    {0.0f, 0},
        {2.0f, 254},  {1.5f, 126},   {-0.5f, 129},   {std::numeric_limits<float>::quiet_NaN(), 0},
        {-0.0f, 0},   {1e10f, 0},    {-1e10f, 0},    {std::numeric_limits<float>::infinity(), 0},
    };
    for (const Conversion& c : cases) {
        user32.attributes.clear();
        EXPECT_EQ(SetWindowAlpha(window.get(), c.fraction), 0);
        ASSERT_EQ(user32.attributes.size(), 1u);
        EXPECT_EQ(user32.attributes[0].alpha, c.alpha) << "fraction " << c.fraction;
        EXPECT_EQ(user32.attributes[0].colorKey, 0u);
        EXPECT_EQ(user32.attributes[0].flags, kChartBuild ? 0x27u : 0x02u);
    }
}

TEST_F(LayeredWindowTest, ColorKeyAndAlphaPassTheProfilesFlags) {
    EXPECT_EQ(SetWindowColorKeyAlpha(window.get(), 255, 128), 0);
    ASSERT_EQ(user32.attributes.size(), 1u);
    EXPECT_EQ(user32.attributes[0].colorKey, 0x000000FFu);
    EXPECT_EQ(user32.attributes[0].alpha, 128);
    EXPECT_EQ(user32.attributes[0].flags, kChartBuild ? 0x27u : 0x03u);
    EXPECT_EQ(*user32.calls,
              std::vector<std::string>{"SetLayeredWindowAttributes(" + handle + ")"});
}

TEST_F(LayeredWindowTest, ColorKeyAlonePassesAlphaZeroAndTheColorKeyFlagInBothBuilds) {
    EXPECT_EQ(SetWindowColorKey(window.get(), 0x00123456), 0);
    ASSERT_EQ(user32.attributes.size(), 1u);
    EXPECT_EQ(user32.attributes[0].colorKey, 0x00123456u);
    EXPECT_EQ(user32.attributes[0].alpha, 0);
    EXPECT_EQ(user32.attributes[0].flags, 0x01u);
}

}  // namespace
