// The nine template pictures and the nine chart pictures, drawn; numbered 1 to 9 as the
// digit keys choose them.
#pragma once

#include "picture_writers.h"

namespace samples {

// Protractors, reticles and scales with degree marks and an arrow that shows 0 degrees,
// their see-through parts in the colour-key red; number 5, meant to be stored as JPEG, which
// cannot hold that red exactly, is shaded like a photograph and has no see-through part.
picture_writers::Picture TemplatePicture(int number);

// Bar, line and pie charts on a panel of the colour-key red; number 3, meant to be stored as
// JPEG, on a shaded panel instead.
picture_writers::Picture ChartPicture(int number);

}  // namespace samples
