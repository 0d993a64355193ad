// The narrow road by which the window procedures report: messages become events here
// and nowhere else.
#pragma once

#include "gui/gadget.h"

namespace gui {

bool KeyHeld(int virtualKey);

// Shift 1, Ctrl 2, Alt 4, either Windows key 8, as held at this moment.
int HeldModifiers();

// Emits an event with the modifiers held now.
void ReportEvent(int id, rt::Object* source, int data = 0, int x = 0, int y = 0);

}  // namespace gui
