/*
 * Builds the overlay and sets it going. Create loads the first picture if none is held, makes the
 * window at the size held in the shared state, puts a canvas and a focused key sink into it and
 * makes it layered; only then does it start the timer and hook the applet to emitted events. From
 * there ticks and paints arrive through eventhook, while key presses go to KeyFilter.
 */
#include "spinning_applet.h"

#include "build_profile.h"
#include "key_filter.h"
#include "layered_window.h"
#include "state.h"

namespace {

// The window: title bar, resizable, position and size of the client area.
constexpr int kWindowStyle = gui::WindowTitleBar | gui::WindowResizable | gui::WindowClientCoords;
constexpr int kClientX = 40;
constexpr int kClientY = 40;
constexpr int kGadgetStyle = 0;
// The key sink starts this far below the top of the client area, under the canvas.
constexpr int kKeySinkTop = 24;
constexpr uint32_t kColorKeyRed = 0x000000FF;
constexpr uint8_t kWindowAlpha = 128;
constexpr float kRedrawHertz = 100.0f;

void LockToAllEdges(gui::TGadget* gadget) {
    gui::SetGadgetLayout(gadget, gui::LayoutAligned, gui::LayoutAligned, gui::LayoutAligned,
                         gui::LayoutAligned);
}

}  // namespace

const rt::TClass TSpinningApplet::classInfo{"TSpinningApplet", &TApplet::classInfo};

int TSpinningApplet::New() {
    TApplet::New();
    timer = nullptr;
    window = nullptr;
    canvas = nullptr;
    return 0;
}

// keySink is shared state and not a field, so it keeps its reference when the applet goes.
int TSpinningApplet::Delete() {
    canvas = nullptr;
    window = nullptr;
    timer = nullptr;
    return TApplet::Delete();
}

TSpinningApplet* TSpinningApplet::Create(const std::string&) {
    if (!picture) ReplacePicture(1);

    window = gui::CreateWindowGadget(profile.windowTitle, kClientX, kClientY, windowWidth,
                                     windowHeight, nullptr, kWindowStyle);

    const int canvasWidth = gui::ClientWidth(window.get());
    const int canvasHeight = gui::ClientHeight(window.get());
    canvas = gui::CreateCanvas(0, 0, canvasWidth, canvasHeight, window.get(), kGadgetStyle);
    LockToAllEdges(canvas.get());

    // With a client height of 512 the sink gets 488, so that it ends at the bottom edge of the
    // client area.
    const int sinkHeight = gui::ClientHeight(window.get()) - kKeySinkTop;
    const int sinkWidth = gui::ClientWidth(window.get());
    keySink = gui::CreateTextArea(0, kKeySinkTop, sinkWidth, sinkHeight, window.get(), kGadgetStyle);
    LockToAllEdges(keySink.get());
    gui::SetGadgetText(keySink.get(), "");
    gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
    gui::SetGadgetFilter(keySink.get(), &KeyFilter, nullptr);

    SetWindowLayered(window.get(), 1, 0);
    SetWindowColorKeyAlpha(window.get(), kColorKeyRed, kWindowAlpha);

    timer = tmr::CreateTimer(kRedrawHertz);
    // Comes last because emitted events reach OnEvent from here on, and that uses window, canvas
    // and keySink.
    Run();
    return this;
}
