// Emitted events and their kinds.
#pragma once

#include "runtime/object.h"

namespace ev {

enum EventKind : int {
    AppSuspend = 0x101,
    AppResume = 0x102,
    AppTerminate = 0x103,
    KeyDown = 0x201,
    KeyUp = 0x202,
    KeyChar = 0x203,
    KeyRepeat = 0x204,
    MouseDown = 0x401,
    MouseUp = 0x402,
    MouseMove = 0x403,
    MouseWheel = 0x404,
    MouseEnter = 0x405,
    MouseLeave = 0x406,
    TimerTick = 0x801,
    GadgetAction = 0x2001,
    GadgetPaint = 0x2002,
    GadgetSelect = 0x2003,
    GadgetMenu = 0x2004,
    GadgetLostFocus = 0x2008,
    WindowMove = 0x4001,
    WindowSize = 0x4002,
    WindowClose = 0x4003,
    WindowActivate = 0x4004,
};

// Modifier bits as events carry them.
enum Modifier : int { ModShift = 1, ModCtrl = 2, ModAlt = 4, ModSystem = 8 };

class TEvent : public rt::Object {
public:
    static const rt::TClass classInfo;

    int id = 0;
    rt::Ref<rt::Object> source;
    int data = 0;
    int mods = 0;
    int x = 0;
    int y = 0;
    rt::Ref<rt::Object> extra;

    // Runs the chain of the hook for emitted events with this event; returns 0.
    int Emit();
};

rt::Ref<TEvent> CreateEvent(int id, rt::Object* source, int data = 0, int mods = 0, int x = 0,
                            int y = 0, rt::Object* extra = nullptr);

// Builds and emits an event in one step: the narrow road by which the platform reports.
void EmitEvent(int id, rt::Object* source, int data = 0, int mods = 0, int x = 0, int y = 0,
               rt::Object* extra = nullptr);

}  // namespace ev
