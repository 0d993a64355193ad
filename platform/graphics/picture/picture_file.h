// Reading a whole picture file into memory, bounded.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/pixmap.h"

namespace gfx::picture {

// No reader needs more than an uncompressed 32-bit picture of the largest size plus room
// for headers and palettes; a longer file is refused before it is read.
constexpr int64_t kMaxPictureFileBytes = kMaxPicturePixels * 4 + 1024 * 1024;

// The file's bytes; false when it cannot be opened or read, is empty, or is too long.
bool ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace gfx::picture
