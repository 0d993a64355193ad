// Choosing the graphics driver. The module chooses once at start-up; tests that compare
// the drivers force each in turn.
#pragma once

#include <optional>

#include "graphics/draw/graphics_driver.h"
#include "graphics/draw2d.h"
#include "graphics/pixmap.h"

namespace gfx {

enum class GraphicsDriverKind { Direct3D9, Direct3D7, OpenGL };

// Makes kind the driver that graphics attached from now on use; false, and no driver,
// when it cannot be created. For tests.
bool UseGraphicsDriver(GraphicsDriverKind kind);

// The kind of the driver in use; empty when none could be created. For tests.
std::optional<GraphicsDriverKind> CurrentGraphicsDriverKind();

// Pictures larger than side across or down are drawn in tiles even where the driver
// takes larger textures, so that tests reach the tiling on any device. For tests.
void LimitTextureSide(int side);

// The current graphics' frame as drawn since the last Flip, rgba top-down; empty without
// graphics. Inside a layered window, where frames are presented through GDI, the frame
// stays readable after its Flip too. For tests.
Pixmap ReadGraphicsFrame();

namespace draw {
// The driver that AttachGraphics uses; null when none could be created.
GraphicsDriver* CurrentDriver();
}  // namespace draw

}  // namespace gfx
