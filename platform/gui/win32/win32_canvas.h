// The canvas gadget: a panel that the drawing module paints. It never erases itself, and
// each paint the system asks for becomes one GadgetPaint event.
#pragma once

#include "graphics/draw2d.h"
#include "gui/win32/win32_gadget.h"

namespace gui {

class Win32Window;

class Win32Canvas : public Win32Gadget {
public:
    static const rt::TClass classInfo;

    // None when the system cannot make the panel. Graphics are attached when the
    // drawing module can; the canvas stands without them.
    static rt::Ref<Win32Canvas> Create(int x, int y, int width, int height, Win32Window* parent);
    static bool RegisterCanvasClass();

    int Activate(int command) override;
    gfx::TGraphics* CanvasGraphics() override { return graphics_.get(); }

    LRESULT CanvasMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

private:
    void ButtonDown(int button, LPARAM lparam);
    void ButtonUp(int button, LPARAM lparam);
    void MouseMoved(LPARAM lparam);
    void KeyMessage(UINT message, WPARAM wparam, LPARAM lparam);

    rt::Ref<gfx::TGraphics> graphics_;
    bool mouseInside_ = false;
    POINT lastMouse_{-1, -1};
};

}  // namespace gui
