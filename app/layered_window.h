// Turns the native window behind a window gadget into a layered window with a colour key
// and a constant alpha. Every helper returns 0 whatever Win32 answers.
#pragma once

#include <cstdint>

#include "gui/gadget.h"

// Sets (nonzero) or clears (zero) WS_EX_LAYERED and WS_EX_TRANSPARENT, one read and one write
// of the extended style; every other bit stays.
int32_t SetWindowLayered(gui::TGadget* gadget, int32_t layered, int32_t transparent);
// colour is a COLORREF, 0x00BBGGRR.
int32_t SetWindowColorKey(gui::TGadget* gadget, uint32_t colour);
// fraction 1.0 is opaque; it is converted by AlphaFromFraction.
int32_t SetWindowAlpha(gui::TGadget* gadget, float fraction);
int32_t SetWindowColorKeyAlpha(gui::TGadget* gadget, uint32_t colour, uint8_t alpha);

// fraction * 255 as a double, truncated toward zero to a 32-bit integer (not a number or out
// of range gives the lowest 32-bit integer), of which the low 8 bits count.
uint8_t AlphaFromFraction(float fraction);
