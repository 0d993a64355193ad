// What one frame draws, kept until it is presented: the frame is drawn only once it is
// finished, and not at all when it is the same as the frame the window already shows. A
// clear covers all that was drawn before it, so a record holds the last clear and what was
// drawn after it. The storage is kept from frame to frame, so that recording allocates
// nothing once frames have reached their size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/draw/graphics_driver.h"
#include "graphics/image.h"
#include "runtime/object.h"

namespace gfx::draw {

// Where a frame goes: its size, and whether into a layered window (which takes its frames
// through GDI).
struct FrameTarget {
    int width = 0, height = 0;
    bool inLayeredWindow = false;
};

class FrameRecord {
public:
    void Clear(Rgba8 color);
    void Fill(TImage& image, const Polygon& polygon, int blend, Rgba8 color);
    void SetTarget(const FrameTarget& target) { target_ = target; }

    // Gives surface what it has not been given yet of this frame.
    void DrawNew(DriverSurface& surface);
    // Whether this frame shows what shown did, pixel for pixel: both begin with a clear
    // (a frame that does not builds on whatever the surface held) and then draw the same,
    // with the same pictures, onto the same target.
    bool Repeats(const FrameRecord& shown) const;

    // Empty again for the next frame.
    void Restart();
    // Lets go of the pictures, keeping what tells them apart.
    void ReleasePictures();

private:
    struct RecordedFill {
        rt::Ref<TImage> image;
        uint64_t picture;
        Polygon polygon;
        int blend;
        Rgba8 color;
    };
    static bool Same(const RecordedFill& a, const RecordedFill& b);

    bool cleared_ = false;
    Rgba8 clearColor_{};
    std::vector<RecordedFill> fills_;
    FrameTarget target_;
    // How much of the frame the surface has been given.
    bool clearDrawn_ = false;
    size_t fillsDrawn_ = 0;
};

}  // namespace gfx::draw
