#include "gui/win32/win32_input.h"

#include <windows.h>

namespace gui {

bool KeyHeld(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

int HeldModifiers() {
    int mods = 0;
    if (KeyHeld(VK_SHIFT)) mods |= ev::ModShift;
    if (KeyHeld(VK_CONTROL)) mods |= ev::ModCtrl;
    if (KeyHeld(VK_MENU)) mods |= ev::ModAlt;
    if (KeyHeld(VK_LWIN) || KeyHeld(VK_RWIN)) mods |= ev::ModSystem;
    return mods;
}

void ReportEvent(int id, rt::Object* source, int data, int x, int y) {
    ev::EmitEvent(id, source, data, HeldModifiers(), x, y);
}

}  // namespace gui
