// A graphics driver of the tests' own: it draws nothing and records what the 2D module asks
// of it, so that tests of the module's state, tiling, text layout and frames need no device.
// While one lives, graphics attached draw through it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/draw/graphics_driver.h"
#include "graphics/image.h"

namespace drawtest {

struct DriverCall {
    enum Kind { MadeCurrent, Cleared, Filled, Presented, CopiedOut };
    Kind kind = MadeCurrent;
    // MadeCurrent: the frame's size, and whether frames were asked for through GDI.
    int width = 0, height = 0;
    bool throughGdi = false;
    // Cleared and Filled: the colour. Filled: the picture (by its serial, and where it was:
    // it may be gone since), the polygon and the blend mode.
    gfx::draw::Rgba8 color{};
    uint64_t picture = 0;
    const gfx::TImage* image = nullptr;
    gfx::draw::Polygon polygon;
    int blend = 0;
};

struct DriverLog {
    std::vector<DriverCall> calls;
    int maxTextureSide = 4096;
    // Presents answer that the frame did not reach the window.
    bool presentsFail = false;
};

class RecordingDriver : public gfx::draw::GraphicsDriver {
public:
    RecordingDriver();
    ~RecordingDriver() override;
    RecordingDriver(const RecordingDriver&) = delete;
    RecordingDriver& operator=(const RecordingDriver&) = delete;

    gfx::draw::SizeMeasured Measuring() const override {
        return gfx::draw::SizeMeasured::WhenMadeCurrent;
    }
    std::unique_ptr<gfx::draw::DriverSurface> Attach(void* window, int width, int height) override;

    // What every surface of the driver was asked, in order; shared with the surfaces, which
    // the toolkit may keep past the driver's life.
    DriverLog& Log() { return *log_; }
    const std::vector<DriverCall>& Calls() const { return log_->calls; }
    std::vector<DriverCall> Fills() const;
    int Count(DriverCall::Kind kind) const;
    void Forget() { log_->calls.clear(); }

private:
    std::shared_ptr<DriverLog> log_ = std::make_shared<DriverLog>();
};

}  // namespace drawtest
