// The application's beginning: the entry that the platform's start-up calls, and the
// start-up routine that brings the framework up, builds the overlay and waits for ever.
#include "applet.h"
#include "graphics/image.h"
#include "gui/gadget.h"
#include "runtime/runtime.h"
#include "settings.h"
#include "spinning_applet.h"
#include "system/system.h"

namespace {

// Each routine sets its flag before it calls anything else: the framework's module
// initialisation calls the entry again while start-up runs, and must find it done.
bool entryStarted = false;
bool startupStarted = false;

int StartUp() {
    if (startupStarted) return 0;
    startupStarted = true;
    rt::InitRuntime();
    gui::InitGuiDriver();
    sys::InitModules();
    rt::RegisterClass(TApplet::classInfo);
    rt::RegisterClass(TSpinningApplet::classInfo);
    ReadSettings();
    gfx::AutoMidHandle(true);
    // Only its entry on the hook for emitted events keeps the applet alive from here on.
    rt::Make<TSpinningApplet>()->Create("Spinning Applet");
    for (;;) sys::WaitSystem();
}

}  // namespace

int sys::AppEntry() {
    if (entryStarted) return 0;
    entryStarted = true;
    rt::InitRuntime();
    StartUp();
    return 0;
}
