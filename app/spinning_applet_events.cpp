// How the overlay answers the events that reach it.
#include "runtime/runtime.h"
#include "spinning_applet.h"
#include "state.h"
#include "system/user32.h"

namespace {

constexpr uint32_t kKeepPositionAndSize = 0x0001 | 0x0002;  // SWP_NOSIZE | SWP_NOMOVE

}  // namespace

int32_t TSpinningApplet::OnEvent(ev::TEvent* event) {
    if (!event) return 0;
    switch (event->id) {
        case ev::WindowClose:
        case ev::AppTerminate:
            rt::EndProgram();
        case ev::TimerTick:
            gui::ActivateGadget(canvas.get(), gui::ActivateRedraw);
            break;
        case ev::GadgetPaint:
            if (event->source.get() == canvas.get()) Draw();
            break;
        default:
            break;
    }
    // The focus first: the events that these two calls raise re-enter here before they
    // return, and end once the window is active and the key sink holds the focus.
    gui::ActivateGadget(keySink.get(), gui::ActivateFocus);
    sys::UseUser32().SetWindowPos(gui::QueryGadget(window.get(), gui::QueryWindowHandle),
                                  HWND_TOPMOST, 0, 0, 0, 0, kKeepPositionAndSize);
    return 0;
}
