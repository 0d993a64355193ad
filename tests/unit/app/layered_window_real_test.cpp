// The layered-window helpers on a real native window, through the real user32.
#include <gtest/gtest.h>

#include <windows.h>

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
    void TearDown() override { DestroyWindow(hwnd); }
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

TEST_F(RealWindowTest, EveryHelperAnswersZeroEvenWhenWin32Fails) {
    window->handle = nullptr;
    EXPECT_EQ(SetWindowLayered(window.get(), 1, 0), 0);
    EXPECT_EQ(SetWindowColorKey(window.get(), 255), 0);
    EXPECT_EQ(SetWindowAlpha(window.get(), 0.5f), 0);
    EXPECT_EQ(SetWindowColorKeyAlpha(window.get(), 255, 128), 0);
}

}  // namespace
