// Brings up the framework's modules in their fixed order. The picture readers (BMP, JPEG,
// PNG, TGA) and the text functions need no start of their own.
#include "event/event_queue.h"
#include "graphics/draw2d.h"
#include "gui/gadget.h"
#include "runtime/runtime.h"
#include "system/system.h"
#include "timer/timer.h"

void sys::InitModules() {
    static bool started = false;
    if (started) return;
    started = true;
    rt::InitRuntime();
    gui::InitGuiDriver();
    // The application entry is on the list too; by now it is running and returns at once.
    sys::AppEntry();
    gfx::InitGraphicsModule();
    ev::InitEventQueue();
    tmr::InitTimers();
}
