// The seam between the toolkit's portable operations, which check their arguments, and
// the system's gadgets, which trust them.
#pragma once

#include <string>

#include "gui/gadget.h"

namespace gui {

class GuiDriver {
public:
    virtual ~GuiDriver() = default;
    virtual rt::Ref<TGadget> MakeWindow(const std::string& title, int x, int y, int width,
                                        int height, TGadget* group, int style) = 0;
    // group is never null for the gadgets below.
    virtual rt::Ref<TGadget> MakeCanvas(int x, int y, int width, int height, TGadget* group,
                                        int style) = 0;
    virtual rt::Ref<TGadget> MakeTextArea(int x, int y, int width, int height, TGadget* group,
                                          int style) = 0;
};

void InstallGuiDriver(GuiDriver* driver);

}  // namespace gui
