/*
 * Hands gadget events to an installed filter function along with its stored context; with no
 * filter set, FilterKey answers 1 without creating an event.
 */
#include "gui/gadget.h"

namespace gui {

const rt::TClass TGadget::classInfo{"TGadget", &rt::Object::classInfo};

void TGadget::SetFilter(FilterFunction filter, rt::Object* filterContext) {
    eventfilter = filter;
    context = filterContext;
}

int TGadget::FilterKey(int id, int data, int mods) {
    if (!eventfilter) return 1;
    rt::Ref<ev::TEvent> event = ev::CreateEvent(id, this, data, mods);
    return eventfilter(event.get(), context.get());
}

gfx::TGraphics* TGadget::CanvasGraphics() { return nullptr; }

}  // namespace gui
