/*
 * Builds events and sends them through the hook for emitted events. EmitEvent holds its event only
 * while the hooks run, so a hook function that wants it later must keep a counted reference, as
 * QueueHook does.
 */
#include "event/event.h"

#include "event/hook.h"

namespace ev {

const rt::TClass TEvent::classInfo{"TEvent", &rt::Object::classInfo};

int TEvent::Emit() {
    RunHooks(EmitEventHook(), this);
    return 0;
}

rt::Ref<TEvent> CreateEvent(int id, rt::Object* source, int data, int mods, int x, int y,
                            rt::Object* extra) {
    rt::Ref<TEvent> event = rt::Make<TEvent>();
    event->id = id;
    event->source = source;
    event->data = data;
    event->mods = mods;
    event->x = x;
    event->y = y;
    event->extra = extra;
    return event;
}

void EmitEvent(int id, rt::Object* source, int data, int mods, int x, int y, rt::Object* extra) {
    CreateEvent(id, source, data, mods, x, y, extra)->Emit();
}

}  // namespace ev
