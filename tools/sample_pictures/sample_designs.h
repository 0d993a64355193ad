// The nine template pictures and the nine chart pictures, drawn; numbered 1 to 9 as the
// digit keys choose them.
#pragma once

#include "picture_writers.h"

namespace samples {

// Protractors, reticles and scales with degree marks and an arrow that shows 0 degrees,
// their see-through parts in the colour-key red.
picture_writers::Picture TemplatePicture(int number);

// Bar, line and pie charts on a panel of the colour-key red.
picture_writers::Picture ChartPicture(int number);

}  // namespace samples
