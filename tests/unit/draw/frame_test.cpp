// A whole frame as the application draws it (SetGraphics to Flip) with a 1024x1024
// picture on each driver, turning and at rest: what it allocates, and what it costs the
// processor.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "graphics/draw/driver_selection.h"
#include "graphics/draw2d.h"
#include "draw_test_support.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using gfx::GraphicsDriverKind;

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void DrawFrame(gfx::TGraphics* graphics, gfx::TImage* picture, const std::string& status,
               float angle) {
    gfx::SetGraphics(graphics);
    gfx::SetVirtualResolution(kWidth, kHeight);
    gfx::SetViewport(0, 0, kWidth, kHeight);
    gfx::SetBlend(gfx::AlphaBlend);
    gfx::SetRotation(angle);
    gfx::Cls();
    gfx::DrawPicture(picture, float(gfx::GraphicsWidth() / 2), float(gfx::GraphicsHeight() / 2));
    gfx::SetRotation(0);
    gfx::DrawString(status, 20, 20);
    gfx::Flip(-1);
}

double Seconds(FILETIME t) {
    return double(ULARGE_INTEGER{{t.dwLowDateTime, t.dwHighDateTime}}.QuadPart) / 1e7;
}

// Of the whole process (the drivers may draw on threads of their own), and of this thread.
struct CpuSeconds {
    double process, thread;
};

CpuSeconds CpuSecondsNow() {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    double process = Seconds(kernel) + Seconds(user);
    GetThreadTimes(GetCurrentThread(), &created, &exited, &kernel, &user);
    return {process, Seconds(kernel) + Seconds(user)};
}

class FrameTest : public testing::TestWithParam<GraphicsDriverKind> {};

// The overlay's own window is layered, where frames go through GDI; a plain window's go
// through the driver's swap chain.
void MeasureFrames(drawtest::TestWindow& window, const char* kind) {
    auto graphics = gfx::AttachGraphics(window.Child(), 0);
    ASSERT_TRUE(graphics);
    auto picture = drawtest::PatternPicture(1024, 1024, gfx::MaskedPicture | gfx::FilteredPicture);
    picture->handleX = picture->handleY = 512;
    const std::string status = "deg=45 step=5";

    DrawFrame(graphics.get(), picture.get(), status, 45);
    const gfx::DriverPicture* uploaded = picture->driverPicture.get();
    ASSERT_NE(uploaded, nullptr);

    // Every frame turned on by a degree, then every frame the same.
    for (bool turning : {true, false}) {
        const std::string what = std::string(kind) + (turning ? " window, turning" : " window, at rest");
        constexpr int kFrames = 200;
        CpuSeconds start = CpuSecondsNow();
        allocations = 0;
        counting = true;
        for (int i = 0; i < kFrames; ++i) {
            DrawFrame(graphics.get(), picture.get(), status, turning ? float(i) : 0.0f);
        }
        counting = false;
        CpuSeconds end = CpuSecondsNow();
        double processMs = (end.process - start.process) * 1000 / kFrames;
        double threadMs = (end.thread - start.thread) * 1000 / kFrames;

        EXPECT_EQ(allocations, 0) << what;
        EXPECT_EQ(picture->driverPicture.get(), uploaded) << what;
        std::printf("%s: CPU time per frame %.2f ms in the process, %.2f ms on the drawing thread\n",
                    what.c_str(), processMs, threadMs);
        std::string property = std::string(kind) + (turning ? "_turning" : "_at_rest");
        testing::Test::RecordProperty(property + "_process_cpu_ms_per_frame", std::to_string(processMs));
        testing::Test::RecordProperty(property + "_thread_cpu_ms_per_frame", std::to_string(threadMs));
    }
    gfx::SetGraphics(nullptr);
}

TEST_P(FrameTest, AllocatesNothingAndUploadsThePictureOnce) {
    ASSERT_TRUE(gfx::UseGraphicsDriver(GetParam()));
    static drawtest::TestWindow plain(kWidth, kHeight);
    static drawtest::TestWindow layered(kWidth, kHeight, true);
    MeasureFrames(plain, "plain");
    MeasureFrames(layered, "layered");
}

INSTANTIATE_TEST_SUITE_P(EachDriver, FrameTest,
                         testing::Values(GraphicsDriverKind::Direct3D9,
                                         GraphicsDriverKind::Direct3D7,
                                         GraphicsDriverKind::OpenGL),
                         drawtest::DriverName);

}  // namespace
