// The toolkit's Win32 driver: makes the gadgets of each kind and brings the toolkit up.
#include "event/hook.h"
#include "gui/gui_driver.h"
#include "gui/win32/win32_canvas.h"
#include "gui/win32/win32_text_area.h"
#include "gui/win32/win32_window.h"

namespace gui {

namespace {

class Win32GuiDriver : public GuiDriver {
public:
    rt::Ref<TGadget> MakeWindow(const std::string& title, int x, int y, int width, int height,
                                TGadget* group, int style) override {
        // A window in a group is owned by the group's window: it stays above it and goes
        // with it when minimised.
        HWND owner = group ? static_cast<HWND>(group->Query(QueryWindowHandle)) : nullptr;
        return Win32Window::Create(title, x, y, width, height, owner, style);
    }

    rt::Ref<TGadget> MakeCanvas(int x, int y, int width, int height, TGadget* group,
                                int) override {
        Win32Window* parent = rt::Downcast<Win32Window>(group);
        if (!parent) return nullptr;
        return Win32Canvas::Create(x, y, width, height, parent);
    }

    rt::Ref<TGadget> MakeTextArea(int x, int y, int width, int height, TGadget* group,
                                  int style) override {
        Win32Window* parent = rt::Downcast<Win32Window>(group);
        if (!parent) return nullptr;
        return Win32TextArea::Create(x, y, width, height, parent, style);
    }
};

}  // namespace

void InitGuiDriver() {
    static bool done = false;
    if (done) return;
    done = true;
    ev::InitEventModule();
    if (!Win32Window::RegisterWindowClasses() || !Win32Canvas::RegisterCanvasClass()) return;
    static Win32GuiDriver driver;
    InstallGuiDriver(&driver);
}

}  // namespace gui
