#include "graphics/draw/retrace_wait.h"

#include <windows.h>
#include <ddraw.h>
#include <dwmapi.h>

namespace gfx::draw {

namespace {

// Without the desktop compositor, DirectDraw still knows the display's retrace. Made on
// first need and kept, since it serves every frame.
IDirectDraw7* RetraceSource() {
    static IDirectDraw7* directDraw = [] {
        IDirectDraw7* made = nullptr;
        if (FAILED(DirectDrawCreateEx(nullptr, reinterpret_cast<void**>(&made), IID_IDirectDraw7,
                                      nullptr))) {
            return static_cast<IDirectDraw7*>(nullptr);
        }
        return made;
    }();
    return directDraw;
}

}  // namespace

void WaitForRetrace() {
    BOOL composing = FALSE;
    if (SUCCEEDED(DwmIsCompositionEnabled(&composing)) && composing) {
        DwmFlush();
    } else if (IDirectDraw7* directDraw = RetraceSource()) {
        directDraw->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
    }
}

}  // namespace gfx::draw
