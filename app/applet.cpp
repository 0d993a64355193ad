#include "applet.h"

#include "runtime/runtime.h"

const rt::TClass TApplet::classInfo{"TApplet", &rt::Object::classInfo};

int TApplet::New() { return rt::Object::New(); }

int TApplet::Delete() { return rt::Object::Delete(); }

int32_t TApplet::OnEvent(ev::TEvent*) { rt::AbstractMethodError(); }

int32_t TApplet::Run() {
    ev::AddHook(ev::EmitEventHook(), EventHookSlot(), this, 0);
    return 0;
}

ev::HookFunction TApplet::EventHookSlot() const { return &TApplet::eventhook; }

rt::Object* TApplet::eventhook(int, rt::Object* data, rt::Object* context) {
    ev::TEvent* event = rt::Downcast<ev::TEvent>(data);
    TApplet* applet = rt::Downcast<TApplet>(context);
    // Only Run puts eventhook on a hook, always with an applet; anything else is not one.
    if (applet) applet->OnEvent(event);
    return data;
}
