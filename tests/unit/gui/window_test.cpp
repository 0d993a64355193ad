/*
 * Creates real top-level windows through the toolkit and compares their native state with what was
 * asked: styles, place, title, owner and client area. Other tests move, resize, minimise, close or
 * activate a window and check which events the shared record holds, and in what order. Creating a
 * window emits events itself, so these tests clear the record after creation and before the step
 * they examine. Some changes are reported within the native call, while others need messages to be
 * pumped first.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "gui/gadget.h"
#include "gui_test_support.h"

namespace {

using guitest::EventRecord;
using guitest::PumpUntil;

constexpr int kOverlayStyle = gui::WindowTitleBar | gui::WindowResizable | gui::WindowClientCoords;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::InitFramework();
        EventRecord::Get().Clear();
    }

    static HWND Top(gui::TGadget* window) {
        return static_cast<HWND>(gui::QueryGadget(window, gui::QueryWindowHandle));
    }

    static rt::Ref<gui::TGadget> MakeWindow(int style = kOverlayStyle) {
        return gui::CreateWindowGadget("Brisvale Template By Tolvane", 40, 40, 512, 512, nullptr,
                                       style);
    }

    // Sets the client size by asking for an outer size with the frame added. The position
    // arguments are ignored because of SWP_NOMOVE.
    static void SetClientSize(HWND hwnd, int width, int height) {
        RECT frame{0, 0, width, height};
        AdjustWindowRectEx(&frame, GetWindowLongW(hwnd, GWL_STYLE), FALSE,
                           GetWindowLongW(hwnd, GWL_EXSTYLE));
        SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
};

TEST_F(WindowTest, OverlayStyleGivesAnOverlappedWindowWithNoExtendedStyle) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    ASSERT_TRUE(window);
    HWND hwnd = Top(window.get());
    ASSERT_TRUE(IsWindow(hwnd));
    const DWORD style = GetWindowLongW(hwnd, GWL_STYLE);
    // Visibility and the minimised and maximised bits are states that can change after creation,
    // so they are masked out before the comparison.
    EXPECT_EQ(style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE),
              static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS));
    EXPECT_TRUE(style & WS_VISIBLE);
    guitest::Creation made;
    ASSERT_TRUE(guitest::CreationOf(hwnd, made));
    // The system adds the window edge to every framed window of its own accord.
    EXPECT_EQ(made.exStyle & ~WS_EX_WINDOWEDGE, 0u);
    // The window is visible now but was not created so: it is shown in a later step.
    EXPECT_EQ(made.style & WS_VISIBLE, 0u);
    EXPECT_EQ(GetWindowLongW(hwnd, GWL_EXSTYLE) & ~WS_EX_WINDOWEDGE, 0);
    // A top-level window has the desktop as its parent. The owner is a separate relation and is
    // checked on its own.
    EXPECT_EQ(GetAncestor(hwnd, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(hwnd, GW_OWNER), nullptr);
}

TEST_F(WindowTest, ClientAreaLiesAtTheAskedPlaceWithTheAskedSize) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // The style includes WindowClientCoords, so 40, 40 is where the client area begins; the frame
    // lies outside it.
    EXPECT_EQ(origin.x, 40);
    EXPECT_EQ(origin.y, 40);
    RECT client{};
    GetClientRect(hwnd, &client);
    // The left and top of a client rectangle are 0, so right and bottom are its width and height.
    EXPECT_EQ(client.right, 512);
    EXPECT_EQ(client.bottom, 512);
    EXPECT_EQ(gui::ClientWidth(window.get()), 512);
    EXPECT_EQ(gui::ClientHeight(window.get()), 512);
}

TEST_F(WindowTest, GadgetsLiveInAChildThatCoversTheClientArea) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    HWND client = static_cast<HWND>(gui::QueryGadget(window.get(), gui::QueryClientHandle));
    ASSERT_TRUE(IsWindow(client));
    EXPECT_EQ(GetParent(client), hwnd);
    RECT area{};
    GetWindowRect(client, &area);
    // Expressed in the top window's client coordinates, so full cover means 0, 0 to 512, 512.
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&area), 2);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, 512);
    EXPECT_EQ(area.bottom, 512);
}

TEST_F(WindowTest, TitleIsShownAsGiven) {
    // The second title has an ampersand, which must come back unchanged and not be taken as a
    // shortcut mark.
    for (const std::string title : {"Brisvale Template By Tolvane", "Text & Charts By Tolvane"}) {
        rt::Ref<gui::TGadget> window =
            gui::CreateWindowGadget(title, 40, 40, 200, 100, nullptr, kOverlayStyle);
        wchar_t shown[64] = {};
        GetWindowTextW(Top(window.get()), shown, 64);
        // Widening character by character is enough because these titles are plain ASCII.
        EXPECT_EQ(std::wstring(shown), std::wstring(title.begin(), title.end()));
    }
}

TEST_F(WindowTest, AWindowInAGroupIsOwnedByTheGroupsWindow) {
    rt::Ref<gui::TGadget> group = MakeWindow();
    rt::Ref<gui::TGadget> window =
        gui::CreateWindowGadget("Owned", 60, 60, 100, 100, group.get(), kOverlayStyle);
    ASSERT_TRUE(window);
    // Owned and not a child: the window stays top-level, so GW_OWNER is asked and not GetParent.
    EXPECT_EQ(GetWindow(Top(window.get()), GW_OWNER), Top(group.get()));
}

TEST_F(WindowTest, HiddenStyleLeavesTheWindowHidden) {
    rt::Ref<gui::TGadget> window = MakeWindow(kOverlayStyle | gui::WindowHidden);
    EXPECT_FALSE(IsWindowVisible(Top(window.get())));
}

TEST_F(WindowTest, CloseRequestIsReportedAndTheWindowStaysOpen) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    EventRecord::Get().Clear();
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    // Count returns a number, and any count above zero ends the wait.
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::WindowClose, window.get()); }));
    // The request is only reported. Closing is left to the program, so the window must still exist
    // and be visible.
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(WindowTest, MoveAndSizeAreReportedOnlyWhenTheyChange) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    RECT outer{};
    GetWindowRect(hwnd, &outer);
    EventRecord::Get().Clear();

    SetWindowPos(hwnd, nullptr, outer.left + 30, outer.top + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The same call again changes nothing and must not add a second event.
    SetWindowPos(hwnd, nullptr, outer.left + 30, outer.top + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Read without pumping, as SetWindowPos sends its messages before it returns.
    const auto moves = EventRecord::Get().OfKind(ev::WindowMove);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].source, window.get());
    // The event gives the client area's place: the frame moved by 30 and 20, so 40 + 30 = 70 and
    // 40 + 20 = 60.
    EXPECT_EQ(moves[0].x, 70);
    EXPECT_EQ(moves[0].y, 60);
    // A move alone must not be reported as a new size.
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::WindowSize).empty());

    SetClientSize(hwnd, 300, 200);
    SetClientSize(hwnd, 300, 200);
    const auto sizes = EventRecord::Get().OfKind(ev::WindowSize);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].x, 300);
    EXPECT_EQ(sizes[0].y, 200);
    EXPECT_EQ(gui::ClientWidth(window.get()), 300);
    EXPECT_EQ(gui::ClientHeight(window.get()), 200);
}

TEST_F(WindowTest, MinimisingAndRestoringChangeNothingTheGadgetsSee) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    EventRecord::Get().Clear();
    ShowWindow(hwnd, SW_MINIMIZE);
    ASSERT_TRUE(PumpUntil([&] { return IsIconic(hwnd) != FALSE; }));
    // While minimised the native client area is not 512 wide, but the gadgets must keep the size
    // from before.
    EXPECT_EQ(gui::ClientWidth(window.get()), 512);
    EXPECT_EQ(gui::ClientHeight(window.get()), 512);
    ShowWindow(hwnd, SW_RESTORE);
    ASSERT_TRUE(PumpUntil([&] { return !IsIconic(hwnd); }));
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::WindowMove).empty());
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::WindowSize).empty());
    EXPECT_EQ(gui::ClientWidth(window.get()), 512);
}

TEST_F(WindowTest, ActivationBetweenOwnWindowsIsNoAppSwitch) {
    rt::Ref<gui::TGadget> first = MakeWindow();
    rt::Ref<gui::TGadget> second = MakeWindow();
    // The window made last ends up active. Waiting for that keeps its activation events out of the
    // cleared record.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == Top(second.get()); }));
    EventRecord::Get().Clear();
    SetActiveWindow(Top(first.get()));
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::WindowActivate, first.get()); }));
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::AppResume).empty());
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::AppSuspend).empty());
    // Only the window that gains the activation is reported, not the one that loses it.
    EXPECT_EQ(EventRecord::Get().Count(ev::WindowActivate, second.get()), 0);
}

TEST_F(WindowTest, ActivationFromNoWindowOfOursResumesTheAppFirst) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    // Leaves the thread with no active window, so the next activation comes from outside the
    // toolkit's windows.
    SetActiveWindow(nullptr);
    EventRecord::Get().Clear();
    SetActiveWindow(hwnd);
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::WindowActivate, window.get()); }));
    // The order matters here: the app resumes, with no source, before the window reports its
    // activation.
    const auto& events = EventRecord::Get().Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].id, ev::AppResume);
    EXPECT_EQ(events[0].source, nullptr);
    EXPECT_EQ(events[1].id, ev::WindowActivate);
}

// Another program takes the activation and gives it back.
TEST_F(WindowTest, ActivationToAndFromAnotherProgramSuspendsAndResumes) {
    rt::Ref<gui::TGadget> window = MakeWindow();
    HWND hwnd = Top(window.get());
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == hwnd; }));
    EventRecord::Get().Clear();

    // A writable array, because CreateProcessW may change the command line it is given.
    wchar_t command[] = L"notepad.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION other{};
    ASSERT_TRUE(CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &other));
    // Starting a program can be slow, hence 15 seconds and not the usual five. The result is kept
    // and not asserted yet.
    const bool suspended =
        PumpUntil([&] { return !EventRecord::Get().OfKind(ev::AppSuspend).empty(); }, 15000);
    // Taken before the activation is asked back, while the other program should still be in front.
    HWND otherWindow = GetForegroundWindow();
    const auto suspends = EventRecord::Get().OfKind(ev::AppSuspend);
    EventRecord::Get().Clear();
    SetForegroundWindow(hwnd);
    const bool resumed =
        PumpUntil([&] { return EventRecord::Get().Count(ev::WindowActivate, window.get()); });
    // The other program is ended before the assertions below, since a failed ASSERT leaves the
    // test at once and would leave it running.
    TerminateProcess(other.hProcess, 0);
    WaitForSingleObject(other.hProcess, 5000);
    CloseHandle(other.hThread);
    CloseHandle(other.hProcess);

    ASSERT_TRUE(suspended);
    // Shows that the suspend came from a real change of the foreground window.
    EXPECT_NE(otherWindow, hwnd);
    EXPECT_EQ(suspends[0].source, nullptr);
    ASSERT_TRUE(resumed);
    const auto& events = EventRecord::Get().Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].id, ev::AppResume);
    EXPECT_EQ(events[0].source, nullptr);
    EXPECT_EQ(events[1].id, ev::WindowActivate);
}

TEST_F(WindowTest, OperationsOnNoGadgetDoNothing) {
    // A null gadget must give a null handle, a size of 0 or a refusal. The last two calls return
    // nothing to compare, so they only have to come back.
    EXPECT_EQ(gui::QueryGadget(nullptr, gui::QueryWindowHandle), nullptr);
    EXPECT_EQ(gui::ClientWidth(nullptr), 0);
    EXPECT_EQ(gui::ActivateGadget(nullptr, gui::ActivateFocus), 0);
    EXPECT_FALSE(gui::CreateTextArea(0, 0, 10, 10, nullptr, 0));
    gui::SetGadgetText(nullptr, "x");
    gui::SetGadgetLayout(nullptr, 1, 1, 1, 1);
}

}  // namespace
