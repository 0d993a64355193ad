// Where gadgets' native windows lie, for the tests that check their placement.
#pragma once

#include <windows.h>

#include "gui/gadget.h"

namespace guitest {

inline HWND HandleOf(gui::TGadget* gadget) {
    return static_cast<HWND>(gui::QueryGadget(gadget, gui::QueryWindowHandle));
}

// The window's rectangle in its parent's client coordinates.
inline RECT PlaceInParent(HWND hwnd) {
    RECT area{};
    GetWindowRect(hwnd, &area);
    MapWindowPoints(nullptr, GetParent(hwnd), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

}  // namespace guitest
