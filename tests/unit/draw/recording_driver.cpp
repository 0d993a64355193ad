/*
 * Implements a driver that writes each request into a log instead of drawing. Constructing the
 * driver makes the module draw through it; each window attached then gets a surface that appends
 * to the same log, in call order across all surfaces. Tests read the log through the driver, and
 * steer the surfaces' answers by setting the texture limit or the failure flag in it.
 */
#include "recording_driver.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include "graphics/draw/driver_selection.h"

namespace drawtest {

namespace {

using gfx::draw::BgraView;
using gfx::draw::Polygon;
using gfx::draw::Rgba8;

// Fields that the kind does not use keep their defaults.
DriverCall CallOf(DriverCall::Kind kind) {
    DriverCall call;
    call.kind = kind;
    return call;
}

class RecordingSurface : public gfx::draw::DriverSurface {
public:
    // Shares ownership of the log, so a surface can still record after the driver is destroyed.
    explicit RecordingSurface(std::shared_ptr<DriverLog> log) : log_(std::move(log)) {}

    bool MakeCurrent(int width, int height, bool throughGdi) override {
        DriverCall call = CallOf(DriverCall::MadeCurrent);
        call.width = width;
        call.height = height;
        call.throughGdi = throughGdi;
        log_->calls.push_back(call);
        // Echoes the request back.
        return throughGdi;
    }
    // Read from the log at each call, so a test can change the limit after the surface was
    // attached.
    int MaxTextureSide() const override { return log_->maxTextureSide; }
    void Clear(Rgba8 color) override {
        DriverCall call = CallOf(DriverCall::Cleared);
        call.color = color;
        log_->calls.push_back(call);
    }
    void FillPolygon(gfx::TImage& image, const Polygon& polygon, int blend, Rgba8 color) override {
        DriverCall call = CallOf(DriverCall::Filled);
        call.color = color;
        call.picture = image.serial;
        call.image = &image;
        call.polygon = polygon;
        call.blend = blend;
        log_->calls.push_back(call);
    }
    bool Present(bool) override {
        log_->calls.push_back(CallOf(DriverCall::Presented));
        // The call is logged before the answer is given, so failed presents count too.
        return !log_->presentsFail;
    }
    bool CopyFrame(const BgraView& target) override {
        log_->calls.push_back(CallOf(DriverCall::CopiedOut));
        // Rows start pitch bytes apart, which may be more than width * 4. Only the pixels are
        // zeroed; bytes between the rows stay untouched.
        for (int y = 0; y < target.height; ++y) {
            std::memset(target.pixels + size_t(y) * target.pitch, 0, size_t(target.width) * 4);
        }
        return !log_->presentsFail;
    }

private:
    std::shared_ptr<DriverLog> log_;
};

}  // namespace

RecordingDriver::RecordingDriver() { gfx::DrawThrough(this); }

// Takes the driver out of use before its memory goes, so that no later attach reaches it.
RecordingDriver::~RecordingDriver() { gfx::DrawThrough(nullptr); }

std::unique_ptr<gfx::draw::DriverSurface> RecordingDriver::Attach(void*, int, int) {
    return std::make_unique<RecordingSurface>(log_);
}

// Returns copies, so the result stays valid after Forget empties the log.
std::vector<DriverCall> RecordingDriver::Fills() const {
    std::vector<DriverCall> fills;
    std::copy_if(log_->calls.begin(), log_->calls.end(), std::back_inserter(fills),
                 [](const DriverCall& call) { return call.kind == DriverCall::Filled; });
    return fills;
}

int RecordingDriver::Count(DriverCall::Kind kind) const {
    return int(std::count_if(log_->calls.begin(), log_->calls.end(),
                             [&](const DriverCall& call) { return call.kind == kind; }));
}

}  // namespace drawtest
