#include "graphics/draw/graphics_driver.h"

namespace gfx::draw {

std::unique_ptr<GraphicsDriver> CreateDirect3D9Driver() { return nullptr; }

}  // namespace gfx::draw
