// The applet frame: an applet receives every event that the framework emits.
#pragma once

#include <cstdint>

#include "event/event.h"
#include "event/hook.h"
#include "runtime/object.h"

// Abstract base of applets. Its table of operations, after Object's five: OnEvent, Run,
// then the slot of the class function eventhook.
class TApplet : public rt::Object {
public:
    static const rt::TClass classInfo;

    int New() override;
    int Delete() override;
    // Abstract: a class that does not supply it ends the program with the runtime's
    // abstract-method error.
    virtual int32_t OnEvent(ev::TEvent* event);
    // Puts the eventhook of the applet's own class on the hook for emitted events at
    // priority 0, with the applet as context. Returns 0.
    virtual int32_t Run();
    // The table slot of the class function eventhook: a subclass with its own eventhook
    // answers with that one, and Run takes it from here at the time of the call.
    virtual ev::HookFunction EventHookSlot() const;

    // Hands the data, downcast to an event, to OnEvent of the applet that is the context,
    // and gives back the very data it received.
    static rt::Object* eventhook(int hookId, rt::Object* data, rt::Object* context);
};
