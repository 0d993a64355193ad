// The layered-window helpers on a real native window, through the real user32.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <utility>

#include "app_state_for_tests.h"
#include "fake_gadget.h"
#include "layered_window.h"

namespace {

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        hwnd = CreateWindowExW(WS_EX_TRANSPARENT, L"STATIC", L"layered", WS_OVERLAPPEDWINDOW, 40, 40,
                               200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(hwnd, nullptr);
        window->handle = hwnd;
    }
    void TearDown() override {
        if (hwnd) DestroyWindow(hwnd);
    }
    HWND hwnd = nullptr;
    rt::Ref<FakeGadget> window = rt::Make<FakeGadget>();
};

TEST_F(RealWindowTest, BecomesLayeredWithRedKeyedOutAndAlpha128) {
    EXPECT_EQ(SetWindowLayered(window.get(), 1, 0), 0);
    EXPECT_EQ(SetWindowColorKeyAlpha(window.get(), 255, 128), 0);
    const LONG style = GetWindowLongA(hwnd, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_EX_LAYERED);
    EXPECT_FALSE(style & WS_EX_TRANSPARENT);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags));
    EXPECT_EQ(key, 0x000000FFu);
    EXPECT_EQ(alpha, 128);
    EXPECT_EQ(flags, kChartBuild ? 0x27u : 0x03u);
}

// Each helper, given a window where its Win32 calls succeed and one where they really fail,
// answers 0 both times; a failed call leaves the window as it was.
TEST_F(RealWindowTest, EveryHelperAnswersZeroWhetherWin32SucceedsOrFails) {
    struct Attributes {
        COLORREF key;
        BYTE alpha;
        DWORD flags;
    };
    struct Helper {
        const char* name;
        std::function<int32_t(gui::TGadget*)> call;
        Attributes held;  // what the window holds after a call that succeeded
    };
    const Helper attributeHelpers[] = {
        {"SetWindowColorKey", [](gui::TGadget* g) { return SetWindowColorKey(g, 0x00123456); },
         {0x00123456, 0, 0x01}},
        {"SetWindowAlpha", [](gui::TGadget* g) { return SetWindowAlpha(g, 0.5f); },
         {0, 127, kChartBuild ? 0x27u : 0x02u}},
        {"SetWindowColorKeyAlpha", [](gui::TGadget* g) { return SetWindowColorKeyAlpha(g, 255, 128); },
         {0x000000FF, 128, kChartBuild ? 0x27u : 0x03u}},
    };
    auto attributesOf = [&](Attributes& read) {
        return GetLayeredWindowAttributes(hwnd, &read.key, &read.alpha, &read.flags) != FALSE;
    };

    // Not layered: the system refuses layered attributes, and the window stays without them.
    for (const Helper& helper : attributeHelpers) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(helper.call(window.get()), 0) << helper.name;
        EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)) << helper.name << ": the call failed";
        Attributes read{};
        EXPECT_FALSE(attributesOf(read)) << helper.name;
        EXPECT_FALSE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) << helper.name;
    }

    EXPECT_EQ(SetWindowLayered(window.get(), 1, 0), 0);
    for (const Helper& helper : attributeHelpers) {
        EXPECT_EQ(helper.call(window.get()), 0) << helper.name;
        Attributes read{};
        ASSERT_TRUE(attributesOf(read)) << helper.name;
        EXPECT_EQ(read.key, helper.held.key) << helper.name;
        EXPECT_EQ(read.alpha, helper.held.alpha) << helper.name;
        EXPECT_EQ(read.flags, helper.held.flags) << helper.name;
    }

    // Gone: every call on its handle fails.
    ASSERT_TRUE(DestroyWindow(hwnd));
    const HWND gone = std::exchange(hwnd, nullptr);
    ASSERT_FALSE(IsWindow(gone));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(SetWindowLayered(window.get(), 0, 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    for (const Helper& helper : attributeHelpers) {
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(helper.call(window.get()), 0) << helper.name;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << helper.name;
    }
}

}  // namespace
