/*
 * Records a frame's clear and fills and later replays them onto a surface. Clear and Fill only
 * store; DrawNew hands over what clearDrawn_ and fillsDrawn_ say is still outstanding, so it can
 * be called repeatedly within a frame. Repeats compares two records without touching a surface.
 */
#include "graphics/draw/frame_record.h"

#include <algorithm>

namespace gfx::draw {

namespace {

bool SameColor(Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SamePolygon(const Polygon& a, const Polygon& b) {
    if (a.count != b.count) return false;
    return std::equal(a.vertices, a.vertices + a.count, b.vertices,
                      [](const Vertex& p, const Vertex& q) {
                          return p.x == q.x && p.y == q.y && p.u == q.u && p.v == q.v;
                      });
}

}  // namespace

void FrameRecord::Clear(Rgba8 color) {
    fills_.clear();
    cleared_ = true;
    clearColor_ = color;
    // A clear in mid-frame has to reach the surface even if an earlier one already did.
    clearDrawn_ = false;
    fillsDrawn_ = 0;
}

void FrameRecord::Fill(TImage& image, const Polygon& polygon, int blend, Rgba8 color) {
    // The serial is stored beside the reference because Same still needs it after ReleasePictures.
    fills_.push_back({rt::Ref<TImage>(&image), image.serial, polygon, blend, color});
}

void FrameRecord::DrawNew(DriverSurface& surface) {
    if (cleared_ && !clearDrawn_) surface.Clear(clearColor_);
    clearDrawn_ = true;
    for (; fillsDrawn_ < fills_.size(); ++fillsDrawn_) {
        RecordedFill& fill = fills_[fillsDrawn_];
        surface.FillPolygon(*fill.image, fill.polygon, fill.blend, fill.color);
    }
}

bool FrameRecord::Same(const RecordedFill& a, const RecordedFill& b) {
    return a.picture == b.picture && a.blend == b.blend && SameColor(a.color, b.color) &&
           SamePolygon(a.polygon, b.polygon);
}

bool FrameRecord::Repeats(const FrameRecord& shown) const {
    return cleared_ && shown.cleared_ && SameColor(clearColor_, shown.clearColor_) &&
           target_.width == shown.target_.width && target_.height == shown.target_.height &&
           target_.inLayeredWindow == shown.target_.inLayeredWindow &&
           std::equal(fills_.begin(), fills_.end(), shown.fills_.begin(), shown.fills_.end(), Same);
}

void FrameRecord::Restart() {
    fills_.clear();
    cleared_ = false;
    clearDrawn_ = false;
    fillsDrawn_ = 0;
}

// Call this only once DrawNew has handed over every fill, since DrawNew dereferences image.
void FrameRecord::ReleasePictures() {
    for (RecordedFill& fill : fills_) fill.image = nullptr;
}

}  // namespace gfx::draw
