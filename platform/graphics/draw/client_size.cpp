/*
 * Measures a window's client area in pixels, with neither side ever below 0.
 */
#include <algorithm>

#include "graphics/draw/graphics_driver.h"

namespace gfx::draw {

SIZE ClientSize(HWND window) {
    RECT rc{};
    GetClientRect(window, &rc);
    return {std::max<LONG>(rc.right - rc.left, 0), std::max<LONG>(rc.bottom - rc.top, 0)};
}

}  // namespace gfx::draw
