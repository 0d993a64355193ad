/*
 * Checks sys::WaitSystem with a plain native window whose procedure records the messages that
 * reach it. Tests post probe messages or keys, call the wait once and compare the recorded lists.
 * A probe with wparam 0 makes the procedure call the wait again from inside itself and time it.
 * The window is shared by the suite, while child windows belong to one test.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "gui_test_support.h"
#include "system/system.h"

namespace {

constexpr UINT kProbe = WM_APP + 7;

// Kept at file level because the window procedure is a plain function. SetUp clears the two lists
// only.
std::vector<UINT> handled;
std::vector<UINT> keysSeen;
int innerResult = -1;
ULONGLONG innerMilliseconds = 0;

LRESULT CALLBACK ProbeProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kProbe) {
        handled.push_back(static_cast<UINT>(wparam));
        if (wparam == 0) {
            // Re-entered from inside a handler: must not wait for the next message.
            const ULONGLONG start = GetTickCount64();
            innerResult = sys::WaitSystem();
            innerMilliseconds = GetTickCount64() - start;
        }
        return 0;
    }
    // Lists only keys that reach the procedure; a key used up by the dialog manager does not
    // appear.
    if (message == WM_KEYDOWN) keysSeen.push_back(static_cast<UINT>(wparam));
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

class WaitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSW probeClass{};
        probeClass.lpfnWndProc = ProbeProc;
        probeClass.hInstance = GetModuleHandleW(nullptr);
        probeClass.lpszClassName = L"WaitProbe";
        RegisterClassW(&probeClass);
        // Made once: under Wine a shown top-level window takes seconds to destroy.
        probe = CreateWindowExW(0, L"WaitProbe", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                200, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }

    void SetUp() override {
        ASSERT_TRUE(probe);
        // Handles what creating the window or an earlier test left in the queue, so that it cannot
        // end a wait too soon.
        guitest::PumpWaiting();
        handled.clear();
        keysSeen.clear();
    }

    void TearDown() override {
        for (HWND child : children) DestroyWindow(child);
        children.clear();
    }

    HWND MakeChild(DWORD style) {
        HWND child = CreateWindowExW(0, L"WaitProbe", L"", WS_CHILD | WS_VISIBLE | style, 0, 0,
                                     50, 50, probe, nullptr, GetModuleHandleW(nullptr), nullptr);
        children.push_back(child);
        return child;
    }

    static HWND probe;
    std::vector<HWND> children;
};

HWND WaitTest::probe = nullptr;

TEST_F(WaitTest, HandsOnEveryWaitingMessageThenReturns) {
    for (UINT i = 1; i <= 3; ++i) PostMessageW(probe, kProbe, i, 0);
    EXPECT_EQ(sys::WaitSystem(), 0);
    EXPECT_EQ(handled, (std::vector<UINT>{1, 2, 3}));
}

TEST_F(WaitTest, SleepsUntilAMessageArrives) {
    // Copies the handle into the thread, which posts from outside while the main thread sleeps in
    // the wait.
    std::thread poster([window = probe] {
        Sleep(100);
        PostMessageW(window, kProbe, 9, 0);
    });
    const ULONGLONG start = GetTickCount64();
    sys::WaitSystem();
    const ULONGLONG waited = GetTickCount64() - start;
    poster.join();
    EXPECT_EQ(handled, (std::vector<UINT>{9}));
    // Less than the 100 ms slept, to leave room for the coarse steps of GetTickCount64.
    EXPECT_GE(waited, 80u);
}

TEST_F(WaitTest, ReturnsAtOnceWhenCalledFromInsideAHandler) {
    // Should the inner call wait after all, this rescues it after a second, and the time
    // taken tells.
    const UINT_PTR rescue = SetTimer(nullptr, 0, 1000, nullptr);
    PostMessageW(probe, kProbe, 0, 0);
    sys::WaitSystem();
    KillTimer(nullptr, rescue);
    EXPECT_EQ(innerResult, 0);
    EXPECT_LT(innerMilliseconds, 500u);
}

TEST_F(WaitTest, AQuitRequestIsEmittedAsAppTerminateWithNoSource) {
    // This fixture does not call InitFramework, so Get() may be what starts the event module and
    // installs the hook. It must come before the quit request is handled.
    guitest::EventRecord::Get().Clear();
    PostQuitMessage(0);
    sys::WaitSystem();
    const auto terminates = guitest::EventRecord::Get().OfKind(ev::AppTerminate);
    ASSERT_EQ(terminates.size(), 1u);
    EXPECT_EQ(terminates[0].source, nullptr);
}

TEST_F(WaitTest, TabGoesToTheDialogManagerOnlyForTabStopChildren) {
    HWND first = MakeChild(WS_TABSTOP);
    HWND second = MakeChild(WS_TABSTOP);
    HWND plain = MakeChild(0);
    SetFocus(first);
    PostMessageW(first, WM_KEYDOWN, VK_TAB, 1);
    sys::WaitSystem();
    // The dialog manager took Tab and moved the focus to the next tab stop, so the procedure saw
    // no key.
    EXPECT_EQ(GetFocus(), second);
    EXPECT_TRUE(keysSeen.empty());

    SetFocus(plain);
    PostMessageW(plain, WM_KEYDOWN, VK_TAB, 1);
    sys::WaitSystem();
    // Without WS_TABSTOP the child keeps the focus and gets Tab as an ordinary key.
    EXPECT_EQ(GetFocus(), plain);
    EXPECT_EQ(keysSeen, (std::vector<UINT>{VK_TAB}));
}

}  // namespace
