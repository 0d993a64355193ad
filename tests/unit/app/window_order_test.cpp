// The applet's z-order constants, given to the real SetWindowPos: HWND_TOP raises a window
// to the top of its band, HWND_TOPMOST puts it into the topmost band, above every window there.
#include <gtest/gtest.h>

#include <cstdint>

#include "spinning_applet.h"

namespace {

// Read before windows.h, which makes macros of the same names.
constexpr intptr_t kTop = TSpinningApplet::HWND_TOP;
constexpr intptr_t kTopmost = TSpinningApplet::HWND_TOPMOST;

}  // namespace

#include <windows.h>

namespace {

// Hidden: Win32 keeps hidden windows in order all the same, and the X server has nothing to do.
HWND MakeWindowOfOurs(DWORD exStyle) {
    return CreateWindowExW(exStyle, L"STATIC", L"z-order", WS_OVERLAPPEDWINDOW, 300, 300,
                           120, 80, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// Whether upper comes before lower among the top-level windows, from the top down.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window == upper) return true;
        if (window == lower) return false;
    }
    return false;
}

bool IsTopmost(HWND window) { return GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST; }

bool PutAfter(HWND window, intptr_t insertAfter) {
    return SetWindowPos(window, reinterpret_cast<HWND>(insertAfter), 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE) != FALSE;
}

TEST(WindowOrder, TopRaisesWithinTheBandAndTopmostAboveTheTopmostBand) {
    HWND topmost = MakeWindowOfOurs(WS_EX_TOPMOST);
    HWND lower = MakeWindowOfOurs(0);
    HWND upper = MakeWindowOfOurs(0);
    ASSERT_TRUE(topmost && lower && upper);
    ASSERT_TRUE(IsAbove(upper, lower)) << "the window made last comes first";

    ASSERT_TRUE(PutAfter(lower, kTop));
    EXPECT_TRUE(IsAbove(lower, upper));
    EXPECT_TRUE(IsAbove(topmost, lower)) << "still under the topmost band";
    EXPECT_FALSE(IsTopmost(lower));

    ASSERT_TRUE(PutAfter(upper, kTopmost));
    EXPECT_TRUE(IsTopmost(upper));
    EXPECT_TRUE(IsAbove(upper, topmost));

    for (HWND window : {topmost, lower, upper}) DestroyWindow(window);
}

}  // namespace
