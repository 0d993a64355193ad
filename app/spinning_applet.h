// The program's one applet: the overlay window with its canvas, key sink and redraw timer.
#pragma once

#include <cstdint>
#include <string>

#include "applet.h"
#include "gui/gadget.h"
#include "timer/timer.h"

// Table of operations after TApplet's: Draw, then Create.
class TSpinningApplet : public TApplet {
public:
    static const rt::TClass classInfo;

    // Win32's values of the same names, for SetWindowPos.
    static constexpr int32_t HWND_TOP = 0;
    static constexpr int32_t HWND_TOPMOST = -1;

    rt::Ref<tmr::TTimer> timer;
    rt::Ref<gui::TGadget> window;
    rt::Ref<gui::TGadget> canvas;

    int New() override;
    // Releases canvas, window and timer, in this order.
    int Delete() override;
    // Ends the program on a close or terminate request, repaints on a tick, draws on the
    // canvas's paint; then gives the focus back to the key sink and raises the window to
    // the top of the topmost band.
    int32_t OnEvent(ev::TEvent* event) override;
    // One frame on the canvas: the picture at the centre (turned by the angle, under the
    // status line, where the build has rotation).
    virtual int32_t Draw();
    // Builds the overlay and calls Run; the text is not used. Returns the applet.
    virtual TSpinningApplet* Create(const std::string& text);
};
