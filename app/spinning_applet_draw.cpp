// One frame of the overlay.
#include "build_profile.h"
#include "graphics/draw2d.h"
#include "runtime/runtime.h"
#include "spinning_applet.h"
#include "state.h"

namespace {

constexpr float kStatusX = 20.0f;
constexpr float kStatusY = 20.0f;
// Let the 2D module choose; for a canvas it waits for the vertical retrace.
constexpr int kPresentAtRetrace = -1;

}  // namespace

int32_t TSpinningApplet::Draw() {
    // Without graphics (none could be attached) every 2D call below does nothing.
    gfx::SetGraphics(gui::CanvasGraphics(canvas.get()));
    const int width = gui::ClientWidth(canvas.get());
    const int height = gui::ClientHeight(canvas.get());
    gfx::SetVirtualResolution(static_cast<float>(width), static_cast<float>(height));
    gfx::SetViewport(0, 0, width, height);
    if (profile.rotation) {
        gfx::SetBlend(gfx::AlphaBlend);
        gfx::SetRotation(static_cast<float>(angle));
    }
    gfx::Cls();
    // After a failed load no picture is held and this draws nothing: the frame shows the
    // cleared canvas (and the status line) until a digit key brings a picture back.
    gfx::DrawPicture(picture.get(), static_cast<float>(gfx::GraphicsWidth() / 2),
                     static_cast<float>(gfx::GraphicsHeight() / 2), 0);
    gfx::SetRotation(0.0f);
    if (profile.rotation) {
        const std::string status =
            "deg=" + rt::IntToText(angle) + " step=" + rt::IntToText(step);
        gfx::DrawString(status, kStatusX, kStatusY);
    }
    gfx::Flip(kPresentAtRetrace);
    return 0;
}
