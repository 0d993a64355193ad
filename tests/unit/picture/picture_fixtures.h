// Fixtures for the picture tests: small pictures with both runs and changing pixels, a
// way to decode bytes as the loader would, and pixel comparisons that say where they differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/pixmap.h"
#include "picture_writers.h"

namespace picture_fixtures {

using picture_writers::Bytes;
using picture_writers::Picture;

struct Rgba {
    uint8_t r, g, b, a;
};

// A picture whose left half changes at every pixel and whose right half holds runs, from
// the given colours; odd sizes by default so that no row is a whole number of bytes.
Picture Pattern(const std::vector<Rgba>& colours, int width = 13, int height = 7);

// A picture of flat 8x8 blocks of the given colours: what JPEG gives back exactly.
Picture Blocks(const std::vector<Rgba>& colours, int width, int height);

// What the loader's choice of reader makes of the bytes; nothing when it refuses them.
std::optional<gfx::Pixmap> Decode(const Bytes& bytes);

// Every pixel equal, or within tolerance on each channel; reports the first that is not.
::testing::AssertionResult SamePixels(const Picture& expected, const gfx::Pixmap& actual, int tolerance = 0);

// The picture with every alpha made opaque, as a reader gives a format without alpha.
Picture Opaque(Picture picture);

// Writes bytes to a file in the working directory, for the loader's own tests.
void WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace picture_fixtures
