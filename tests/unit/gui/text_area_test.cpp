/*
 * Drives a text area with posted, sent and injected keys and checks what its filter is given, what
 * the control does with the key and which events are emitted. The filter copies each call into
 * filterCalls and answers with filterResult, both shared by the file and reset before each test.
 * Tests that post keys usually follow them with a sentinel key and look at the calls recorded
 * before it. Other tests check the native styles, focus, reported changes and the placement after
 * a resize.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "gui/gadget.h"
#include "gui_test_support.h"
#include "system/system.h"

namespace {

using guitest::EventRecord;
using guitest::PumpUntil;

constexpr int kOverlayStyle = gui::WindowTitleBar | gui::WindowResizable | gui::WindowClientCoords;
// A key that no case below uses: once it reaches the filter, everything sent before it
// has been handled.
constexpr int kSentinelKey = VK_F7;

// A filter call is the event as it looked at that moment, plus the context pointer handed to the
// filter.
struct FilterCall : guitest::SeenEvent {
    rt::Object* context;
};

// These stand outside the fixture because the filter is a plain function with no access to the
// test object.
std::vector<FilterCall> filterCalls;
int filterResult = 0;

// A result of 0 drops the key, and another value lets the control act on it. Tests change
// filterResult between messages to get either.
int RecordingFilter(ev::TEvent* event, rt::Object* context) {
    filterCalls.push_back({guitest::Snapshot(*event), context});
    return filterResult;
}

class TextAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::InitFramework();
        window = gui::CreateWindowGadget("Keys", 40, 40, 512, 512, nullptr, kOverlayStyle);
        ASSERT_TRUE(window);
        const int w = gui::ClientWidth(window.get());
        const int h = gui::ClientHeight(window.get());
        keySink = gui::CreateTextArea(0, 24, w, h - 24, window.get(), 0);
        ASSERT_TRUE(keySink);
        // The resize test depends on this layout: the area keeps 24 units above it and takes the
        // rest of the client area.
        gui::SetGadgetLayout(keySink.get(), 1, 1, 1, 1);
        gui::SetGadgetText(keySink.get(), "");
        gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
        gui::SetGadgetFilter(keySink.get(), RecordingFilter, nullptr);
        // Cleared last, so that calls and events caused by the set-up itself, such as the focus
        // change, do not count in the test.
        filterCalls.clear();
        filterResult = 0;
        EventRecord::Get().Clear();
    }

    // The key state belongs to the thread and outlives the fixture. A modifier left down would
    // change the mods seen by the next test.
    void TearDown() override { SetHeld({}); }

    HWND Sink() const {
        return static_cast<HWND>(gui::QueryGadget(keySink.get(), gui::QueryWindowHandle));
    }

    // Replaces the thread's whole key table: the listed keys are down (high bit 0x80) and the
    // others are up. Posted key messages do not change this table, so modifiers for them have to
    // be set here before the messages are handled.
    static void SetHeld(const std::vector<int>& keys) {
        BYTE state[256] = {};
        for (int key : keys) state[key] = 0x80;
        SetKeyboardState(state);
    }

    // Posts the sentinel and hands on messages until it has reached the filter.
    bool DrainThroughSentinel() {
        // Posted messages are taken in the order they were posted, so the sentinel comes after the
        // keys the test posted earlier. Keys posted after this call are not covered.
        PostMessageW(Sink(), WM_KEYDOWN, kSentinelKey, 1);
        return PumpUntil([] {
            for (const FilterCall& call : filterCalls) {
                if (call.id == ev::KeyDown && call.data == kSentinelKey) return true;
            }
            return false;
        });
    }

    // Stops at the first sentinel in filterCalls. A test that drains twice must clear the list in
    // between if it wants the second batch, and without a sentinel the whole list is returned.
    std::vector<FilterCall> CallsBeforeSentinel() const {
        std::vector<FilterCall> calls;
        for (const FilterCall& call : filterCalls) {
            if (call.id == ev::KeyDown && call.data == kSentinelKey) break;
            calls.push_back(call);
        }
        return calls;
    }

    int TextLength() const { return GetWindowTextLengthW(Sink()); }

    rt::Ref<gui::TGadget> window;
    rt::Ref<gui::TGadget> keySink;
};

TEST_F(TextAreaTest, IsARichEditChildOfTheClientAreaBelowTheStatusLine) {
    HWND sink = Sink();
    wchar_t className[32] = {};
    GetClassNameW(sink, className, 32);
    // Class names compare without regard to case.
    EXPECT_TRUE(_wcsicmp(className, L"RICHEDIT50W") == 0 || _wcsicmp(className, L"RichEdit20W") == 0);
    EXPECT_EQ(GetParent(sink), gui::QueryGadget(window.get(), gui::QueryClientHandle));
    guitest::Creation made;
    ASSERT_TRUE(guitest::CreationOf(sink, made));
    // Compared with the styles asked for at creation, since the live style may already lack the
    // scroll bars.
    EXPECT_EQ(made.style, static_cast<unsigned long>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                                     ES_MULTILINE | WS_HSCROLL | WS_VSCROLL |
                                                     ES_AUTOVSCROLL | ES_AUTOHSCROLL));
    EXPECT_EQ(made.exStyle, static_cast<unsigned long>(WS_EX_CLIENTEDGE));
    EXPECT_FALSE(GetWindowLongW(sink, GWL_STYLE) & WS_TABSTOP);
    RECT area{};
    GetWindowRect(sink, &area);
    // Turns both corners from screen to parent client coordinates in place. The set-up asked for
    // 512 by 512 and began the area at 24, so the height must be 512 - 24 = 488.
    MapWindowPoints(nullptr, GetParent(sink), reinterpret_cast<POINT*>(&area), 2);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 24);
    EXPECT_EQ(area.right - area.left, 512);
    EXPECT_EQ(area.bottom - area.top, 488);
}

TEST_F(TextAreaTest, StylesChooseWrappingAndReadOnly) {
    struct StyleCase {
        int style;
        unsigned long expected;
    };
    const unsigned long always =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_MULTILINE | WS_VSCROLL | ES_AUTOVSCROLL;
    const unsigned long noWrap = WS_HSCROLL | ES_AUTOHSCROLL;
    // Word wrap takes away both horizontal styles, and read-only adds ES_READONLY without touching
    // the rest, so the two flags combine freely. With both set, only ES_READONLY is added to the
    // common styles.
    const StyleCase cases[] = {
        {0, always | noWrap},
        {gui::TextAreaWordWrap, always},
        {gui::TextAreaReadOnly, always | noWrap | ES_READONLY},
        {gui::TextAreaWordWrap | gui::TextAreaReadOnly, always | ES_READONLY},
    };
    for (const StyleCase& c : cases) {
        rt::Ref<gui::TGadget> area = gui::CreateTextArea(0, 0, 50, 50, window.get(), c.style);
        ASSERT_TRUE(area);
        guitest::Creation made;
        ASSERT_TRUE(guitest::CreationOf(gui::QueryGadget(area.get(), gui::QueryWindowHandle), made));
        EXPECT_EQ(made.style, c.expected) << c.style;
    }
}

TEST_F(TextAreaTest, ActivateGivesItTheFocus) {
    // SetUp has already given the area the focus. It is taken away first, or the check would hold
    // even if ActivateGadget did nothing.
    SetFocus(nullptr);
    gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
    EXPECT_EQ(GetFocus(), Sink());
}

TEST_F(TextAreaTest, SetTextReplacesTheText) {
    gui::SetGadgetText(keySink.get(), "abc");
    EXPECT_EQ(TextLength(), 3);
    gui::SetGadgetText(keySink.get(), "");
    EXPECT_EQ(TextLength(), 0);
}

// code is sent as the message's wparam and is also the data expected in the filter. For WM_KEYDOWN
// it is a virtual key, for WM_CHAR a character.
struct KeyCase {
    const char* what;
    UINT message;
    int code;
    std::vector<int> held;
    int id;
    int mods;
};

class KeyRoadTest : public TextAreaTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyRoadTest, PostedKeyReachesTheFilterOnlyAndIsDropped) {
    const KeyCase& c = GetParam();
    SetHeld(c.held);
    // The lparam of 1 is a repeat count of one.
    PostMessageW(Sink(), c.message, c.code, 1);
    ASSERT_TRUE(DrainThroughSentinel());
    const auto calls = CallsBeforeSentinel();
    // Key and sentinel are both queued before pumping starts. A WM_CHAR that TranslateMessage
    // posts for the key therefore comes behind the sentinel and is not among these calls.
    ASSERT_EQ(calls.size(), 1u) << c.what;
    EXPECT_EQ(calls[0].id, c.id);
    EXPECT_EQ(calls[0].source, keySink.get());
    EXPECT_EQ(calls[0].data, c.code);
    EXPECT_EQ(calls[0].mods, c.mods);
    EXPECT_EQ(calls[0].x, 0);
    EXPECT_EQ(calls[0].y, 0);
    EXPECT_EQ(calls[0].extra, nullptr);
    EXPECT_EQ(calls[0].context, nullptr);
    // filterResult is 0, so the control must not have inserted anything.
    EXPECT_EQ(TextLength(), 0);
    // The filter is the key's only way out: the same key must not turn up as an emitted event too.
    EXPECT_EQ(EventRecord::Get().Count(ev::KeyDown, keySink.get()), 0);
    EXPECT_EQ(EventRecord::Get().Count(ev::KeyChar, keySink.get()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyRoadTest,
    ::testing::Values(
        KeyCase{"right arrow", WM_KEYDOWN, VK_RIGHT, {}, ev::KeyDown, 0},
        KeyCase{"enter", WM_KEYDOWN, VK_RETURN, {}, ev::KeyDown, 0},
        KeyCase{"escape", WM_KEYDOWN, VK_ESCAPE, {}, ev::KeyDown, 0},
        KeyCase{"digit with shift", WM_KEYDOWN, '3', {VK_SHIFT}, ev::KeyDown, ev::ModShift},
        KeyCase{"ctrl and an arrow", WM_KEYDOWN, VK_LEFT, {VK_CONTROL}, ev::KeyDown, ev::ModCtrl},
        KeyCase{"ctrl shift and A", WM_KEYDOWN, 'A', {VK_CONTROL, VK_SHIFT}, ev::KeyDown,
                ev::ModCtrl | ev::ModShift},
        KeyCase{"windows key held", WM_KEYDOWN, VK_UP, {VK_LWIN}, ev::KeyDown, ev::ModSystem},
        KeyCase{"typed letter", WM_CHAR, 'a', {}, ev::KeyChar, 0},
        KeyCase{"typed digit", WM_CHAR, '7', {}, ev::KeyChar, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return "case" + std::to_string(info.index); });

// Enter, Escape and Tab reach the key sink through the main loop's wait as ordinary keys.
TEST_F(TextAreaTest, DialogKeysReachTheFilterThroughTheWaitForSystemEvents) {
    // The area has no WS_TABSTOP, so the wait must treat these as plain keys and not as dialog
    // navigation. They are queued before WaitSystem is called, so it has messages to hand on and
    // does not sleep.
    for (int key : {VK_TAB, VK_RETURN, VK_ESCAPE}) PostMessageW(Sink(), WM_KEYDOWN, key, 1);
    sys::WaitSystem();
    std::vector<int> keys;
    for (const FilterCall& call : filterCalls) {
        // Characters made from these keys may reach the filter as well, so only the key-down calls
        // are compared.
        if (call.id == ev::KeyDown) keys.push_back(call.data);
    }
    EXPECT_EQ(keys, (std::vector<int>{VK_TAB, VK_RETURN, VK_ESCAPE}));
    // Had Tab been used for navigation, the focus could have moved.
    EXPECT_EQ(GetFocus(), Sink());
}

// Keys as the keyboard gives them: through the system's input queue, with the modifier
// state that the system keeps.
TEST_F(TextAreaTest, KeyboardInputReachesTheFilterWithTheModifiersHeld) {
    HWND top = static_cast<HWND>(gui::QueryGadget(window.get(), gui::QueryWindowHandle));
    SetForegroundWindow(top);
    gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
    // Injected input goes to the focus window of the foreground thread, so both conditions must
    // hold before SendInput is called.
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == top && GetFocus() == Sink(); }));
    auto key = [](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        return input;
    };
    INPUT presses[] = {key(VK_SHIFT, false), key(VK_RIGHT, false), key(VK_RIGHT, true),
                       key(VK_SHIFT, true)};
    // SendInput returns how many events it inserted. Fewer than four would mean the input was
    // blocked, and the wait below would only time out.
    ASSERT_EQ(SendInput(4, presses, sizeof(INPUT)), 4u);
    ASSERT_TRUE(PumpUntil([] {
        for (const FilterCall& call : filterCalls) {
            if (call.id == ev::KeyDown && call.data == VK_RIGHT) return true;
        }
        return false;
    }));
    std::vector<FilterCall> downs;
    for (const FilterCall& call : filterCalls) {
        if (call.id == ev::KeyDown) downs.push_back(call);
    }
    // Shift arrives as a key of its own before the arrow. The arrow's mods then come from the
    // state the system keeps, as SetHeld is not used here.
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].data, VK_SHIFT);
    EXPECT_EQ(downs[1].data, VK_RIGHT);
    EXPECT_EQ(downs[1].mods, ev::ModShift);
    EXPECT_EQ(TextLength(), 0);
}

TEST_F(TextAreaTest, SentKeyReachesTheFilterBeforeTheCallReturns) {
    // A message sent on the same thread runs the window procedure directly, past the queue and
    // TranslateMessage. That is why nothing is pumped and exactly two calls are expected.
    SendMessageW(Sink(), WM_KEYDOWN, VK_DOWN, 1);
    SendMessageW(Sink(), WM_CHAR, 'q', 1);
    ASSERT_EQ(filterCalls.size(), 2u);
    EXPECT_EQ(filterCalls[0].id, ev::KeyDown);
    EXPECT_EQ(filterCalls[0].data, VK_DOWN);
    EXPECT_EQ(filterCalls[1].id, ev::KeyChar);
    EXPECT_EQ(filterCalls[1].data, 'q');
    EXPECT_EQ(TextLength(), 0);
}

TEST_F(TextAreaTest, AutoRepeatGivesOneCallPerRepeat) {
    // Bit 30 says the key was already down, which marks a repeat. Three messages must give three
    // calls, not one merged call.
    for (int i = 0; i < 3; ++i) PostMessageW(Sink(), WM_KEYDOWN, VK_RIGHT, (1 << 30) | 1);
    ASSERT_TRUE(DrainThroughSentinel());
    EXPECT_EQ(CallsBeforeSentinel().size(), 3u);
}

TEST_F(TextAreaTest, FilterResultOtherThanZeroLetsTheControlAct) {
    filterResult = 1;
    SendMessageW(Sink(), WM_CHAR, 'x', 1);
    EXPECT_EQ(TextLength(), 1);
    // With 0 again the 'y' is dropped, so the length stays at the 1 that 'x' gave.
    filterResult = 0;
    SendMessageW(Sink(), WM_CHAR, 'y', 1);
    EXPECT_EQ(TextLength(), 1);
}

TEST_F(TextAreaTest, FormattingShortcutsNeverReachTheFilter) {
    // Would let the control act on any key the filter passes, yet the filter must not even be
    // asked about these.
    filterResult = 1;
    SetHeld({VK_CONTROL});
    for (int key : {'L', 'E', 'R'}) PostMessageW(Sink(), WM_KEYDOWN, key, 1);
    ASSERT_TRUE(DrainThroughSentinel());
    EXPECT_TRUE(CallsBeforeSentinel().empty());
    SetHeld({VK_CONTROL, VK_SHIFT});
    // Without this the second check would stop at the first batch's sentinel and find an empty
    // list whatever the new keys did.
    filterCalls.clear();
    for (int key : {VK_OEM_COMMA, VK_OEM_PERIOD, int('L')}) PostMessageW(Sink(), WM_KEYDOWN, key, 1);
    ASSERT_TRUE(DrainThroughSentinel());
    EXPECT_TRUE(CallsBeforeSentinel().empty());
}

TEST_F(TextAreaTest, TheSameKeysWithoutTheirModifiersReachTheFilter) {
    // Comma and period are held back only with Ctrl and Shift together, and L needs Ctrl. Each key
    // is sent here with one modifier too few or the wrong one, so all three must pass.
    SetHeld({VK_CONTROL});
    PostMessageW(Sink(), WM_KEYDOWN, VK_OEM_COMMA, 1);
    PostMessageW(Sink(), WM_KEYDOWN, VK_OEM_PERIOD, 1);
    ASSERT_TRUE(DrainThroughSentinel());
    SetHeld({VK_SHIFT});
    PostMessageW(Sink(), WM_KEYDOWN, 'L', 1);
    // The first sentinel is still in filterCalls, so the condition holds at once. PumpUntil
    // empties the queue before it tests the condition, so 'L' has been handled by then.
    ASSERT_TRUE(DrainThroughSentinel());
    std::vector<int> keys;
    for (const FilterCall& call : filterCalls) {
        // Leaves out the two sentinels and any characters made from the keys.
        if (call.id == ev::KeyDown && call.data != kSentinelKey) keys.push_back(call.data);
    }
    EXPECT_EQ(keys, (std::vector<int>{VK_OEM_COMMA, VK_OEM_PERIOD, 'L'}));
}

TEST_F(TextAreaTest, SystemKeysAndKeyUpsNeverReachTheFilter) {
    // Bit 29 marks Alt as held. In the key-up messages 3u << 30 sets bits 30 and 31, for a key
    // that was down and is now released.
    PostMessageW(Sink(), WM_SYSKEYDOWN, VK_RIGHT, (1 << 29) | 1);
    PostMessageW(Sink(), WM_SYSCHAR, 'a', (1 << 29) | 1);
    PostMessageW(Sink(), WM_SYSKEYUP, VK_RIGHT, (1 << 29) | (3u << 30) | 1);
    PostMessageW(Sink(), WM_KEYUP, VK_RIGHT, (3u << 30) | 1);
    ASSERT_TRUE(DrainThroughSentinel());
    EXPECT_TRUE(CallsBeforeSentinel().empty());
}

TEST_F(TextAreaTest, LosingTheFocusIsReported) {
    // There must be a focus to lose, or the wait below would have nothing to wait for.
    ASSERT_EQ(GetFocus(), Sink());
    SetFocus(static_cast<HWND>(gui::QueryGadget(window.get(), gui::QueryWindowHandle)));
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::GadgetLostFocus, keySink.get()); }));
}

TEST_F(TextAreaTest, RightButtonReleaseAsksForAMenu) {
    PostMessageW(Sink(), WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::GadgetMenu, keySink.get()); }));
}

TEST_F(TextAreaTest, TextAndSelectionChangesAreReported) {
    // The control has to accept the character: one insertion changes the text and moves the caret,
    // which should give both events.
    filterResult = 1;
    SendMessageW(Sink(), WM_CHAR, 'x', 1);
    ASSERT_TRUE(PumpUntil([&] {
        return EventRecord::Get().Count(ev::GadgetAction, keySink.get()) &&
               EventRecord::Get().Count(ev::GadgetSelect, keySink.get());
    }));
}

TEST_F(TextAreaTest, FollowsTheWindowsClientAreaWhenItIsResized) {
    HWND top = static_cast<HWND>(gui::QueryGadget(window.get(), gui::QueryWindowHandle));
    struct Size { int w, h; };
    // The last size is lower than the 24 units above the area: 10 - 24 is negative, so the
    // expected height is 0.
    for (Size size : {Size{300, 200}, Size{640, 480}, Size{120, 10}}) {
        RECT frame{0, 0, size.w, size.h};
        // Grows the wanted client size by the frame for the window's current styles; FALSE means
        // it has no menu.
        AdjustWindowRectEx(&frame, GetWindowLongW(top, GWL_STYLE), FALSE,
                           GetWindowLongW(top, GWL_EXSTYLE));
        SetWindowPos(top, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        // Checked first, so that a wrong client size is not mistaken for a layout error.
        // SetWindowPos sends its size messages before it returns, so no pumping is needed.
        ASSERT_EQ(gui::ClientWidth(window.get()), size.w);
        ASSERT_EQ(gui::ClientHeight(window.get()), size.h);
        RECT area{};
        GetWindowRect(Sink(), &area);
        MapWindowPoints(nullptr, GetParent(Sink()), reinterpret_cast<POINT*>(&area), 2);
        EXPECT_EQ(area.left, 0);
        EXPECT_EQ(area.top, 24);
        EXPECT_EQ(area.right - area.left, size.w);
        EXPECT_EQ(area.bottom - area.top, std::max(size.h - 24, 0));
    }
}

}  // namespace
