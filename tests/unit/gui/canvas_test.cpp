/*
 * Checks the canvas gadget against real windows, with a text area lying under it as in the
 * overlay. A fixture builds window, canvas and key sink for each test, gives the sink the focus
 * and empties the shared event record. Tests then send, post or provoke system messages, pump the
 * queue until the expected event shows up, and compare the recorded events with the state of the
 * windows. Painting, stacking, focus, mouse, keys and timed repaints are covered, so the tests
 * need a desktop whose pointer and focus they may move.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "graphics/draw2d.h"
#include "gui/gadget.h"
#include "gui_test_support.h"
#include "recording_driver.h"
#include "window_geometry.h"
#include "system/system.h"
#include "timer/timer.h"

namespace {

using guitest::EventRecord;
using guitest::PumpUntil;

// WindowClientCoords makes the 512 by 512 given at creation the size of the client area, without
// title bar and borders; the size test relies on it.
constexpr int kOverlayStyle = gui::WindowTitleBar | gui::WindowResizable | gui::WindowClientCoords;
constexpr POINT kAway{1000, 1000};

using guitest::HandleOf;
using guitest::PlaceInParent;

// The overlay's window as the application builds it: a canvas over the whole client area
// and, made after it, a key sink from 24 pixels down.
class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::InitFramework();
        // Away from every window, so that no new one starts with the pointer over it.
        SetCursorPos(kAway.x, kAway.y);
        window = gui::CreateWindowGadget("Canvas", 40, 40, 512, 512, nullptr, kOverlayStyle);
        ASSERT_TRUE(window);
        int w = gui::ClientWidth(window.get()), h = gui::ClientHeight(window.get());
        canvas = gui::CreateCanvas(0, 0, w, h, window.get(), 0);
        ASSERT_TRUE(canvas);
        // Ties all four edges to the parent's, so the gadget grows and shrinks with the client
        // area.
        gui::SetGadgetLayout(canvas.get(), 1, 1, 1, 1);
        h = gui::ClientHeight(window.get());
        w = gui::ClientWidth(window.get());
        keySink = gui::CreateTextArea(0, 24, w, h - 24, window.get(), 0);
        ASSERT_TRUE(keySink);
        gui::SetGadgetLayout(keySink.get(), 1, 1, 1, 1);
        // The tests on focus start from here: they check whether a click takes the focus away from
        // the sink.
        gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
        // Let the first paints of the new window pass.
        guitest::PumpWaiting();
        // The record is shared by all tests. Events from building the window, and a listener left
        // by an earlier test, must be gone before a test counts anything.
        EventRecord::Get().Clear();
        EventRecord::Get().onEvent = nullptr;
    }

    void TearDown() override {
        // Listeners capture locals of the test body, which no longer exist here. An event sent
        // while the gadgets are released must not reach them.
        EventRecord::Get().onEvent = nullptr;
        // A press without its release leaves the mouse captured by this test's canvas.
        ReleaseCapture();
    }

    HWND Canvas() const { return HandleOf(canvas.get()); }

    // Moves the real pointer over the canvas, at a point of its client area.
    void PointerTo(int x, int y) const {
        // SetCursorPos takes screen coordinates, so the point is converted first.
        POINT at{x, y};
        ClientToScreen(Canvas(), &at);
        SetCursorPos(at.x, at.y);
    }

    static int LastMoveX() {
        const auto moves = EventRecord::Get().OfKind(ev::MouseMove);
        // -1 stands for no move yet, so that waiting loops can ask before the first event has
        // arrived.
        return moves.empty() ? -1 : moves.back().x;
    }

    int Paints() const { return EventRecord::Get().Count(ev::GadgetPaint, canvas.get()); }

    void SetClientSize(int width, int height) {
        HWND top = HandleOf(window.get());
        RECT frame{0, 0, width, height};
        // Grows the wanted client rectangle by borders and title bar. Left and top turn negative,
        // so the outer size is the difference of the edges and not right and bottom alone.
        AdjustWindowRectEx(&frame, GetWindowLongW(top, GWL_STYLE), FALSE,
                           GetWindowLongW(top, GWL_EXSTYLE));
        SetWindowPos(top, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    }

    // Members are destroyed in reverse order, so the references to the two children go before the
    // one to the window.
    rt::Ref<gui::TGadget> window, canvas, keySink;
};

TEST_F(CanvasTest, IsAPanelOverTheWholeClientArea) {
    guitest::Creation made;
    ASSERT_TRUE(guitest::CreationOf(Canvas(), made));
    EXPECT_EQ(made.style, static_cast<unsigned long>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS |
                                                     WS_CLIPCHILDREN));
    EXPECT_EQ(made.exStyle, static_cast<unsigned long>(WS_EX_CONTROLPARENT));
    // Compared with the client handle, which need not be the top-level window itself.
    EXPECT_EQ(GetParent(Canvas()), gui::QueryGadget(window.get(), gui::QueryClientHandle));
    const RECT area = PlaceInParent(Canvas());
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, 512);
    EXPECT_EQ(area.bottom, 512);
}

TEST_F(CanvasTest, LiesAboveTheKeySinkWhichItHidesWholly) {
    HWND client = GetParent(Canvas());
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the canvas lies on top
    // although it was made first.
    EXPECT_EQ(GetWindow(client, GW_CHILD), Canvas());
    EXPECT_EQ(GetWindow(Canvas(), GW_HWNDNEXT), HandleOf(keySink.get()));
    // All three points lie below y = 24, inside both children; the system answers with the upper
    // one.
    for (POINT at : {POINT{5, 30}, POINT{256, 256}, POINT{511, 511}}) {
        EXPECT_EQ(ChildWindowFromPoint(client, at), Canvas());
    }
}

// What reaches the screen: the canvas painted green, the key sink with text, the focus and
// a fresh paint of its own; not one of its pixels may show.
TEST_F(CanvasTest, NoPixelOfTheKeySinkShowsThroughTheCanvas) {
    constexpr COLORREF kGreen = RGB(0, 200, 0);
    EventRecord::Get().onEvent = [&](const guitest::SeenEvent& e) {
        if (e.id != ev::GadgetPaint) return;
        HDC dc = GetDC(Canvas());
        RECT area{};
        GetClientRect(Canvas(), &area);
        HBRUSH green = CreateSolidBrush(kGreen);
        FillRect(dc, &area, green);
        DeleteObject(green);
        ReleaseDC(Canvas(), dc);
    };
    HWND sink = HandleOf(keySink.get());
    gui::SetGadgetText(keySink.get(), "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\r\nWWWWWWWWWWWWWWWWWWWW");
    gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
    gui::ActivateGadget(canvas.get(), gui::ActivateRedraw);
    ASSERT_TRUE(PumpUntil([&] { return Paints() >= 1; }));
    // The sink paints background, frame and text at once, after the canvas has turned green. If it
    // could draw over the canvas, its pixels would be the last ones written.
    RedrawWindow(sink, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    POINT origin{0, 0};
    ClientToScreen(sink, &origin);
    // Reads the screen and not the canvas's own device context, since what the user sees is in
    // question.
    HDC screen = GetDC(nullptr);
    auto greenEverywhere = [&] {
        // Samples every third pixel of a 300 by 48 area at the sink's top left, where its text
        // stands: 100 by 16 points.
        for (int y = 0; y < 48; y += 3) {
            for (int x = 0; x < 300; x += 3) {
                if (GetPixel(screen, origin.x + x, origin.y + y) != kGreen) return false;
            }
        }
        return true;
    };
    // Polled, because the desktop may show the painted windows a little later. The result is kept
    // so that the screen context is released before the check.
    const bool hidden = PumpUntil(greenEverywhere, 3000);
    ReleaseDC(nullptr, screen);
    gui::SetGadgetText(keySink.get(), "");
    EXPECT_TRUE(hidden);
}

TEST_F(CanvasTest, BothFollowTheClientAreaAndKeepTheirOrder) {
    struct Size { int w, h; };
    // Smaller, larger, and lower than the sink's top edge at 24.
    for (Size size : {Size{300, 200}, Size{700, 600}, Size{200, 12}}) {
        SetClientSize(size.w, size.h);
        const RECT canvasArea = PlaceInParent(Canvas());
        EXPECT_EQ(canvasArea.left, 0);
        EXPECT_EQ(canvasArea.top, 0);
        EXPECT_EQ(canvasArea.right, size.w);
        EXPECT_EQ(canvasArea.bottom, size.h);
        const RECT sinkArea = PlaceInParent(HandleOf(keySink.get()));
        EXPECT_EQ(sinkArea.left, 0);
        EXPECT_EQ(sinkArea.top, 24);
        EXPECT_EQ(sinkArea.right, size.w);
        // At a height of 12 the sink would get 12 - 24 = -12; it must end up with no height
        // instead.
        EXPECT_EQ(sinkArea.bottom - sinkArea.top, std::max(size.h - 24, 0));
        EXPECT_EQ(GetWindow(Canvas(), GW_HWNDNEXT), HandleOf(keySink.get()));
    }
}

TEST_F(CanvasTest, PaintIsEmittedAndThenTheCanvasIsValidated) {
    bool dirtyDuringPaint = false;
    EventRecord::Get().onEvent = [&](const guitest::SeenEvent& e) {
        // Without a rectangle to fill, GetUpdateRect just answers whether some part is invalid.
        // Asked inside the event, it shows that validating comes after the listeners.
        if (e.id == ev::GadgetPaint) dirtyDuringPaint = GetUpdateRect(Canvas(), nullptr, FALSE);
    };
    InvalidateRect(Canvas(), nullptr, FALSE);
    // UpdateWindow sends WM_PAINT straight to the window procedure, so the paint has happened on
    // return and no pumping is needed.
    UpdateWindow(Canvas());
    EXPECT_EQ(Paints(), 1);
    EXPECT_TRUE(dirtyDuringPaint);
    EXPECT_FALSE(GetUpdateRect(Canvas(), nullptr, FALSE));
}

TEST_F(CanvasTest, RedrawRequestsAskForOnePaintWithoutDrawingOrInvalidating) {
    EXPECT_EQ(gui::ActivateGadget(canvas.get(), gui::ActivateRedraw), 0);
    // Asked twice on purpose: both requests must merge into one paint.
    gui::ActivateGadget(canvas.get(), gui::ActivateRedraw);
    EXPECT_EQ(Paints(), 0);
    // The high word tells what is waiting in the queue now, the low word what came in since the
    // last look.
    EXPECT_TRUE(HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) << "a paint is waiting";
    EXPECT_FALSE(GetUpdateRect(Canvas(), nullptr, FALSE)) << "nothing is invalid";
    ASSERT_TRUE(PumpUntil([&] { return Paints() >= 1; }));
    // Runs the queue dry after the first paint, so that a second one would be counted.
    guitest::PumpWaiting();
    EXPECT_EQ(Paints(), 1);
}

// The canvas presents a frame that it already shows only where the system has asked for
// it to be painted again; the repaint requests of the timer ask for nothing of the kind.
TEST_F(CanvasTest, OnlyAPaintTheSystemAsksForShowsAnUnchangedFrameAgain) {
    drawtest::RecordingDriver driver;
    // The fixture's canvas was made before the driver was in use, so its graphics do not draw
    // through it. A second canvas, made now, does.
    rt::Ref<gui::TGadget> recorded = gui::CreateCanvas(0, 0, 512, 512, window.get(), 0);
    ASSERT_TRUE(recorded);
    auto picture = rt::Make<gfx::TImage>();
    picture->width = picture->height = picture->pixels.width = picture->pixels.height = 2;
    // 2 * 2 * 4 = 16 bytes of 255, an opaque white square. Each paint draws the same frame, which
    // is what allows a present to be left out.
    picture->pixels.rgba.assign(16, 255);
    EventRecord::Get().onEvent = [&](const guitest::SeenEvent& e) {
        // The fixture's canvas emits paints too; answering them would draw into the wrong
        // graphics.
        if (e.id != ev::GadgetPaint || e.source != recorded.get()) return;
        gfx::SetGraphics(gui::CanvasGraphics(recorded.get()));
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 10, 10);
        gfx::Flip(-1);
        gfx::SetGraphics(nullptr);
    };
    auto paints = [&] { return EventRecord::Get().Count(ev::GadgetPaint, recorded.get()); };
    auto presents = [&] { return driver.Count(drawtest::DriverCall::Presented); };
    HWND handle = HandleOf(recorded.get());
    auto paintAfter = [&](const std::function<void()>& cause) {
        // Remembering the count first makes the wait end on a paint that came after the cause, not
        // on an earlier one.
        const int before = paints();
        cause();
        EXPECT_TRUE(PumpUntil([&] { return paints() > before; }));
    };

    paintAfter([&] { InvalidateRect(handle, nullptr, FALSE); });
    // The first frame has not been shown yet, so it is presented.
    EXPECT_EQ(presents(), 1);
    for (int i = 0; i < 3; ++i) {
        paintAfter([&] { gui::ActivateGadget(recorded.get(), gui::ActivateRedraw); });
    }
    EXPECT_EQ(presents(), 1) << "repaint requests of an unchanged frame";
    // Far from the picture at 10, 10, so the frame stays unchanged; the system's request alone
    // must bring the second present.
    RECT part{100, 100, 120, 110};
    paintAfter([&] { InvalidateRect(handle, &part, FALSE); });
    EXPECT_EQ(presents(), 2) << "a part of the canvas to paint again";
    paintAfter([&] { gui::ActivateGadget(recorded.get(), gui::ActivateRedraw); });
    EXPECT_EQ(presents(), 2);
    // The listener refers to locals that are about to go, the canvas among them, whose release may
    // still send events.
    EventRecord::Get().onEvent = nullptr;
}

TEST_F(CanvasTest, GraphicsAreAttached) {
    EXPECT_NE(gui::CanvasGraphics(canvas.get()), nullptr);
    EXPECT_EQ(gui::CanvasGraphics(keySink.get()), nullptr);
    EXPECT_EQ(gui::CanvasGraphics(window.get()), nullptr);
}

TEST_F(CanvasTest, LeftPressTakesTheFocusFromTheKeySink) {
    ASSERT_EQ(GetFocus(), HandleOf(keySink.get()));
    PostMessageW(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    PostMessageW(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(7, 8));
    // Posted messages keep their order, so once the release has been seen, the press has been
    // handled as well.
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::MouseUp, canvas.get()); }));
    const auto downs = EventRecord::Get().OfKind(ev::MouseDown);
    ASSERT_EQ(downs.size(), 1u);
    // The left button is reported as 1.
    EXPECT_EQ(downs[0].data, 1);
    EXPECT_EQ(downs[0].x, 5);
    EXPECT_EQ(downs[0].y, 6);
    EXPECT_EQ(EventRecord::Get().OfKind(ev::MouseUp)[0].x, 7);
    EXPECT_EQ(GetFocus(), Canvas());
    EXPECT_EQ(EventRecord::Get().Count(ev::GadgetLostFocus, keySink.get()), 1);
}

// A listener that gives the focus back to the key sink after every event, as the overlay
// does: a click on the canvas ends with the key sink focused, after a bounded chain.
TEST_F(CanvasTest, AListenerCanTakeTheFocusBackFromAClickedCanvas) {
    int passes = 0;
    EventRecord::Get().onEvent = [&](const guitest::SeenEvent&) {
        // Giving the focus back can raise events that call this listener again from within itself.
        // The count shows that the chain ends, after at most 6 calls for the press and release.
        ++passes;
        gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
    };
    PostMessageW(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6));
    PostMessageW(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::MouseUp, canvas.get()); }));
    EXPECT_EQ(GetFocus(), HandleOf(keySink.get()));
    EXPECT_EQ(EventRecord::Get().Count(ev::MouseDown, canvas.get()), 1);
    EXPECT_LE(passes, 6);
}

TEST_F(CanvasTest, OtherButtonsLeaveTheFocus) {
    PostMessageW(Canvas(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 1));
    PostMessageW(Canvas(), WM_MBUTTONDOWN, MK_MBUTTON | MK_RBUTTON, MAKELPARAM(1, 1));
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().OfKind(ev::MouseDown).size() == 2; }));
    // The right button is reported as 2 and the middle one as 3.
    EXPECT_EQ(EventRecord::Get().OfKind(ev::MouseDown)[0].data, 2);
    EXPECT_EQ(EventRecord::Get().OfKind(ev::MouseDown)[1].data, 3);
    EXPECT_EQ(GetFocus(), HandleOf(keySink.get()));
    // The mouse stays captured while a button is down, so that a release outside the canvas still
    // arrives. It is let go once both buttons are up.
    EXPECT_EQ(GetCapture(), Canvas());
    PostMessageW(Canvas(), WM_RBUTTONUP, MK_MBUTTON, MAKELPARAM(1, 1));
    PostMessageW(Canvas(), WM_MBUTTONUP, 0, MAKELPARAM(1, 1));
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().OfKind(ev::MouseUp).size() == 2; }));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(CanvasTest, MovesAreReportedOnlyWhenThePositionChanges) {
    // Brings the real pointer to 10, 10 first, which makes this the last known position. Of the
    // three moves posted below, two repeat it and only the one to 11 counts.
    PointerTo(10, 10);
    ASSERT_TRUE(PumpUntil([&] { return LastMoveX() == 10; }));
    EventRecord::Get().Clear();
    for (int x : {10, 10, 11}) PostMessageW(Canvas(), WM_MOUSEMOVE, 0, MAKELPARAM(x, 10));
    ASSERT_TRUE(PumpUntil([&] { return LastMoveX() == 11; }));
    EXPECT_EQ(EventRecord::Get().OfKind(ev::MouseMove).size(), 1u);
}

TEST_F(CanvasTest, EnteringAndLeavingAreReported) {
    PointerTo(30, 40);
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::MouseEnter, canvas.get()); }));
    // Entering must come first, before any move over the canvas.
    EXPECT_EQ(EventRecord::Get().Events().front().id, ev::MouseEnter);
    SetCursorPos(kAway.x, kAway.y);
    ASSERT_TRUE(PumpUntil([&] { return EventRecord::Get().Count(ev::MouseLeave, canvas.get()); }));
}

struct CanvasKeyCase {
    UINT message;
    WPARAM code;
    LPARAM flags;
    int id;
};

TEST_F(CanvasTest, KeysAreEmittedWhileItHasTheFocus) {
    // Moving the focus records events of its own; the Clear at the start of each round removes
    // them.
    SetFocus(Canvas());
    // The lowest bits hold the repeat count, 1 here. Bit 30 says that the key was down before,
    // which turns the second press into a repeat; a release has bits 30 and 31 set, hence 3u <<
    // 30.
    const CanvasKeyCase cases[] = {
        {WM_KEYDOWN, VK_SPACE, 1, ev::KeyDown},
        {WM_KEYDOWN, VK_SPACE, (1 << 30) | 1, ev::KeyRepeat},
        {WM_KEYUP, VK_SPACE, (3u << 30) | 1, ev::KeyUp},
        {WM_CHAR, 'z', 1, ev::KeyChar},
    };
    for (const CanvasKeyCase& c : cases) {
        EventRecord::Get().Clear();
        // Sent straight to the window procedure, past the message loop, so no WM_CHAR is made from
        // the key press and each message gives exactly one event.
        SendMessageW(Canvas(), c.message, c.code, c.flags);
        ASSERT_EQ(EventRecord::Get().Events().size(), 1u) << c.id;
        EXPECT_EQ(EventRecord::Get().Events()[0].id, c.id);
        EXPECT_EQ(EventRecord::Get().Events()[0].source, canvas.get());
        EXPECT_EQ(EventRecord::Get().Events()[0].data, static_cast<int>(c.code));
    }
}

TEST_F(CanvasTest, WheelIsReportedInNotchesOnlyWhileItHasTheFocus) {
    POINT at{20, 30};
    // Unlike the button messages, WM_MOUSEWHEEL carries screen coordinates. The event must give
    // the client point 20, 30 again.
    ClientToScreen(Canvas(), &at);
    // The turn stands in the high word as a signed number: -2 * 120 = -240. Read without its sign
    // it would be 65296.
    const WPARAM twoNotchesDown = MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA));
    SendMessageW(Canvas(), WM_MOUSEWHEEL, twoNotchesDown, MAKELPARAM(at.x, at.y));
    // The message went directly to the canvas, so it is the canvas that ignores it for lack of
    // focus.
    EXPECT_TRUE(EventRecord::Get().OfKind(ev::MouseWheel).empty());
    SetFocus(Canvas());
    SendMessageW(Canvas(), WM_MOUSEWHEEL, twoNotchesDown, MAKELPARAM(at.x, at.y));
    const auto wheels = EventRecord::Get().OfKind(ev::MouseWheel);
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels[0].data, -2);
    EXPECT_EQ(wheels[0].x, 20);
    EXPECT_EQ(wheels[0].y, 30);
}

// The frame road of the program: each tick asks for a repaint, and the main loop's wait for
// system events turns the requests into paints, never more paints than requests.
TEST_F(CanvasTest, TicksDriveRepaintsThroughTheWaitForSystemEvents) {
    int ticks = 0;
    EventRecord::Get().onEvent = [&](const guitest::SeenEvent& e) {
        if (e.id != ev::TimerTick) return;
        ++ticks;
        gui::ActivateGadget(canvas.get(), gui::ActivateRedraw);
    };
    rt::Ref<tmr::TTimer> timer = tmr::CreateTimer(100.0f);
    ASSERT_TRUE(timer);
    // Five seconds at most, so that slow repaints end in a failed check below and not in an
    // endless loop.
    const ULONGLONG deadline = GetTickCount64() + 5000;
    while (Paints() < 20 && GetTickCount64() < deadline) sys::WaitSystem();
    // No further ticks are wanted while the two counts are compared.
    timer->Stop();
    EXPECT_GE(Paints(), 20);
    // Requests that arrive before a paint merge into it, so there may be fewer paints than ticks.
    // More would mean that painting asks for itself again.
    EXPECT_LE(Paints(), ticks);
}

}  // namespace
