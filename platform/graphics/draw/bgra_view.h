// A frame's pixels as drivers copy them out and GDI draws them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx::draw {

// Rows of 32-bit pixels (blue, green, red, unused), top row first.
struct BgraView {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    size_t pitch = 0;
};

}  // namespace gfx::draw
