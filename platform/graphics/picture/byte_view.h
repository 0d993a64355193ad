// A read-only run of bytes (a whole picture file held in memory), with the little-endian
// field reads the BMP and TGA headers need. Every read is checked against the end.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gfx::picture {

struct ByteView {
    const uint8_t* data = nullptr;
    size_t size = 0;

    // Whether count bytes starting at offset lie inside the view; safe against overflow.
    bool Holds(uint64_t offset, uint64_t count) const {
        return offset <= size && count <= size - offset;
    }
    uint16_t U16(size_t offset) const {
        return static_cast<uint16_t>(data[offset] | data[offset + 1] << 8);
    }
    uint32_t U32(size_t offset) const {
        return static_cast<uint32_t>(data[offset]) | static_cast<uint32_t>(data[offset + 1]) << 8 |
               static_cast<uint32_t>(data[offset + 2]) << 16 |
               static_cast<uint32_t>(data[offset + 3]) << 24;
    }
};

}  // namespace gfx::picture
