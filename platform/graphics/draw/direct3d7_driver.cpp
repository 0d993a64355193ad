#include "graphics/draw/graphics_driver.h"

namespace gfx::draw {

std::unique_ptr<GraphicsDriver> CreateDirect3D7Driver() { return nullptr; }

}  // namespace gfx::draw
