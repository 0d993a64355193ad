// A driver that can be created but cannot draw into a window: graphics come from the next
// driver that can, and the failed tries leave nothing behind. A driver that gives up says
// why in the debugger's output.
#include <gtest/gtest.h>

#include <windows.h>
#include <d3d9.h>

#include <optional>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "gui_test_support.h"
#include "graphics/draw/driver_failure.h"
#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"

namespace {

using gfx::GraphicsDriverKind;

constexpr GraphicsDriverKind kD3D9 = GraphicsDriverKind::Direct3D9;
constexpr GraphicsDriverKind kD3D7 = GraphicsDriverKind::Direct3D7;
constexpr GraphicsDriverKind kOpenGL = GraphicsDriverKind::OpenGL;

class DriverFallbackTest : public testing::Test {
protected:
    void TearDown() override { Choose(kD3D9, {}); }

    // As if start-up had chosen chosen, on a machine where the drivers failing cannot draw
    // into a window.
    static void Choose(GraphicsDriverKind chosen,
                       std::initializer_list<GraphicsDriverKind> failing) {
        ASSERT_TRUE(gfx::UseGraphicsDriver(chosen));
        for (GraphicsDriverKind kind : {kD3D9, kD3D7, kOpenGL}) gfx::FailAttachThrough(kind, false);
        for (GraphicsDriverKind kind : failing) gfx::FailAttachThrough(kind, true);
    }

    static rt::Ref<gfx::TGraphics> Attach() {
        // One window for every test: Wine takes a while to take a window down.
        static drawtest::TestWindow window(160, 120);
        return gfx::AttachGraphics(window.Child(), 0);
    }
};

std::string KindText(std::optional<GraphicsDriverKind> kind) {
    return kind ? drawtest::DriverName({*kind, 0}) : "none";
}

TEST_F(DriverFallbackTest, TheChosenDriverFirstThenTheOthersInOrder) {
    struct Case {
        GraphicsDriverKind chosen;
        std::initializer_list<GraphicsDriverKind> failing;
        GraphicsDriverKind drawing;
    };
    // OpenGL draws last: the window keeps the pixel format it gives it.
    const Case cases[] = {
        {kD3D9, {}, kD3D9},
        {kD3D7, {}, kD3D7},
        {kD3D9, {kD3D9}, kD3D7},
        {kD3D7, {kD3D7}, kD3D9},
        {kOpenGL, {kOpenGL}, kD3D9},
        {kOpenGL, {kOpenGL, kD3D9}, kD3D7},
        {kD3D9, {kD3D9, kD3D7}, kOpenGL},
    };
    auto picture = drawtest::PatternPicture(10, 8, gfx::MaskedPicture);
    for (const Case& c : cases) {
        SCOPED_TRACE("chosen " + KindText(c.chosen) + ", " + std::to_string(c.failing.size()) +
                     " failing");
        Choose(c.chosen, c.failing);
        auto graphics = Attach();
        ASSERT_TRUE(graphics);
        EXPECT_EQ(KindText(gfx::DriverKindOf(graphics.get())), KindText(c.drawing));
        gfx::SetGraphics(graphics.get());
        EXPECT_EQ(gfx::GraphicsWidth(), 160);
        gfx::Cls();
        gfx::DrawPicture(picture.get(), 20, 30);
        gfx::Pixmap frame = gfx::ReadGraphicsFrame();
        EXPECT_TRUE(drawtest::Same(drawtest::PixelAt(frame, 23, 32), drawtest::PatternColor(3, 2)));
        gfx::Flip(-1);
        gfx::SetGraphics(nullptr);
    }
}

TEST_F(DriverFallbackTest, WhereNoDriverCanAttachThereAreNoGraphicsAndNothingIsLeft) {
    Choose(kD3D9, {kD3D9, kD3D7, kOpenGL});
    const int before = guitest::ThreadWindowCount();
    EXPECT_FALSE(Attach());
    EXPECT_EQ(guitest::ThreadWindowCount(), before) << "windows left by the failed tries";
}

TEST_F(DriverFallbackTest, AFailedTryAddsNoWindowToThoseOfTheDriverThatDraws) {
    // Direct3D 7's own, made and drawing where it is chosen (Wine's DirectDraw makes one),
    // from where Direct3D 9 is the only driver made.
    Choose(kD3D9, {});
    int before = guitest::ThreadWindowCount();
    Choose(kD3D7, {});
    auto graphics = Attach();
    ASSERT_TRUE(graphics);
    const int ownWindows = guitest::ThreadWindowCount() - before;
    graphics = nullptr;

    Choose(kD3D9, {kD3D9});
    before = guitest::ThreadWindowCount();
    graphics = Attach();
    ASSERT_TRUE(graphics);
    ASSERT_EQ(gfx::DriverKindOf(graphics.get()), kD3D7);
    EXPECT_EQ(guitest::ThreadWindowCount() - before, ownWindows)
        << "Direct3D 9's device window is left";
}

// What OutputDebugStringA hands a debugger, caught in the process itself.
std::vector<std::string> debugOutput;

LONG CALLBACK CatchDebugOutput(EXCEPTION_POINTERS* pointers) {
    const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2) {
        debugOutput.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]));
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(DriverFailure, SaysWhichCallFailedAndWithWhatInTheDebuggerOutput) {
    void* handler = AddVectoredExceptionHandler(1, CatchDebugOutput);
    ASSERT_NE(handler, nullptr);
    debugOutput.clear();
    gfx::draw::ReportDriverFailure("Direct3D 9", "CreateDevice", D3DERR_NOTAVAILABLE);
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    gfx::draw::ReportDriverFailure("OpenGL", "GetDC", gfx::draw::LastErrorResult());
    RemoveVectoredExceptionHandler(handler);
    ASSERT_EQ(debugOutput.size(), 2u);
    EXPECT_EQ(debugOutput[0], "Direct3D 9 driver gives up: CreateDevice failed with 0x8876086A\n");
    EXPECT_EQ(debugOutput[1], "OpenGL driver gives up: GetDC failed with 0x80070578\n");
}

}  // namespace
