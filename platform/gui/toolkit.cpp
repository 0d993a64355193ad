// The toolkit's public operations: argument checks here, the work in the installed driver.
#include <algorithm>
#include <vector>

#include "gui/gadget.h"
#include "gui/gui_driver.h"

namespace gui {

namespace {

GuiDriver* installedDriver = nullptr;

// The toolkit's own references: a gadget lives until the program ends, whatever its
// creator does with the reference it was given.
std::vector<rt::Ref<TGadget>>& KeptGadgets() {
    static std::vector<rt::Ref<TGadget>> gadgets;
    return gadgets;
}

rt::Ref<TGadget> Keep(rt::Ref<TGadget> gadget) {
    if (gadget) KeptGadgets().push_back(gadget);
    return gadget;
}

}  // namespace

void InstallGuiDriver(GuiDriver* driver) { installedDriver = driver; }

rt::Ref<TGadget> CreateWindowGadget(const std::string& title, int x, int y, int width,
                                    int height, TGadget* group, int style) {
    if (!installedDriver) return nullptr;
    return Keep(installedDriver->MakeWindow(title, x, y, std::max(width, 0),
                                            std::max(height, 0), group, style));
}

rt::Ref<TGadget> CreateCanvas(int x, int y, int width, int height, TGadget* group, int style) {
    if (!installedDriver || !group) return nullptr;
    return Keep(installedDriver->MakeCanvas(x, y, std::max(width, 0), std::max(height, 0),
                                            group, style));
}

rt::Ref<TGadget> CreateTextArea(int x, int y, int width, int height, TGadget* group, int style) {
    if (!installedDriver || !group) return nullptr;
    return Keep(installedDriver->MakeTextArea(x, y, std::max(width, 0), std::max(height, 0),
                                              group, style));
}

void* QueryGadget(TGadget* gadget, int what) { return gadget ? gadget->Query(what) : nullptr; }

int ClientWidth(TGadget* gadget) { return gadget ? gadget->ClientWidth() : 0; }

int ClientHeight(TGadget* gadget) { return gadget ? gadget->ClientHeight() : 0; }

void SetGadgetLayout(TGadget* gadget, int left, int right, int top, int bottom) {
    if (gadget) gadget->SetLayout(left, right, top, bottom);
}

void SetGadgetText(TGadget* gadget, const std::string& text) {
    if (gadget) gadget->SetText(text);
}

int ActivateGadget(TGadget* gadget, int command) {
    return gadget ? gadget->Activate(command) : 0;
}

void SetGadgetFilter(TGadget* gadget, FilterFunction filter, rt::Object* filterContext) {
    if (gadget) gadget->SetFilter(filter, filterContext);
}

gfx::TGraphics* CanvasGraphics(TGadget* gadget) {
    return gadget ? gadget->CanvasGraphics() : nullptr;
}

}  // namespace gui
