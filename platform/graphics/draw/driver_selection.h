// Choosing the graphics driver. The module chooses once at start-up; graphics attached to
// a window try that driver first and the others after it. Tests that compare the drivers
// force each in turn.
#pragma once

#include <memory>
#include <optional>

#include "graphics/draw/graphics_driver.h"
#include "graphics/pixmap.h"

namespace gfx {

class TGraphics;

// Makes kind the driver that graphics attached from now on try first, as if start-up had
// chosen it; false, and no driver, when it cannot be created. For tests.
bool UseGraphicsDriver(GraphicsDriverKind kind);

// The kind of the driver chosen; empty when none could be created. For tests.
std::optional<GraphicsDriverKind> CurrentGraphicsDriverKind();

// With fail on, every attach through kind fails once it has made all that it makes, as on
// a machine where the driver can be created but can draw into no window. For tests.
void FailAttachThrough(GraphicsDriverKind kind, bool fail);

// The kind of the driver that graphics draw with; empty for none, and for a driver given
// to DrawThrough. For tests.
std::optional<GraphicsDriverKind> DriverKindOf(TGraphics* graphics);

// With a driver given, graphics attached from now on draw through it alone; null goes
// back to the drivers of the kinds above. For tests of what the module asks of a driver,
// with a driver of their own that needs no device.
void DrawThrough(draw::GraphicsDriver* driver);

// Pictures larger than side across or down are drawn in tiles even where the driver
// takes larger textures, so that tests reach the tiling on any device. For tests.
void LimitTextureSide(int side);

// The current graphics' frame as drawn since the last Flip, rgba top-down; empty without
// graphics. Inside a layered window, where frames are presented through GDI, the frame
// stays readable after its Flip too. For tests.
Pixmap ReadGraphicsFrame();

namespace draw {

class WindowSurface;

// A surface for the native window through the driver chosen, else through the first of
// the others in order that can draw into it; null when none can.
std::unique_ptr<WindowSurface> AttachSurface(void* window);

}  // namespace draw

}  // namespace gfx
