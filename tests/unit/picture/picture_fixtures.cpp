/*
 * Paints small test pictures by cycling through a list of colours, sends encoded bytes through the
 * reader selection, and compares the result with the source picture channel by channel. A typical
 * test paints a picture, encodes it, decodes the bytes and hands both pictures to the comparison.
 * Nothing here keeps state between calls.
 */
#include "picture_fixtures.h"

#include <cstdio>
#include <cstdlib>

#include "graphics/picture/picture_readers.h"

namespace picture_fixtures {

namespace {

// The index is taken modulo the number of colours, so indexOf may run past the list, but the list
// must not be empty and the index must not be negative.
template <class IndexOf>
Picture Paint(const std::vector<Rgba>& colours, int width, int height, IndexOf indexOf) {
    Picture picture(width, height);
    const int n = static_cast<int>(colours.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba& c = colours[indexOf(x, y) % n];
            uint8_t* p = picture.At(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return picture;
}

}  // namespace

Picture Pattern(const std::vector<Rgba>& colours, int width, int height) {
    // At width 13, columns 0 to 5 step one colour per pixel, while columns 8 to 11 all give 2 + y
    // and form a run.
    return Paint(colours, width, height, [width](int x, int y) { return x < width / 2 ? x + y : x / 4 + y; });
}

Picture Blocks(const std::vector<Rgba>& colours, int width, int height) {
    return Paint(colours, width, height, [](int x, int y) { return x / 8 + y / 8; });
}

std::optional<gfx::Pixmap> Decode(const Bytes& bytes) {
    gfx::Pixmap pixmap;
    if (!gfx::picture::DecodePicture({bytes.data(), bytes.size()}, pixmap)) return std::nullopt;
    return pixmap;
}

::testing::AssertionResult SamePixels(const Picture& expected, const gfx::Pixmap& actual, int tolerance) {
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", expected "
                                             << expected.width << "x" << expected.height;
    }
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const uint8_t* e = expected.At(x, y);
            // Rows are packed without padding, four bytes a pixel; the cast makes the product
            // size_t rather than int.
            const uint8_t* a = actual.rgba.data() + (static_cast<size_t>(y) * actual.width + x) * 4;
            for (int c = 0; c < 4; ++c) {
                if (std::abs(e[c] - a[c]) > tolerance) {
                    return ::testing::AssertionFailure()
                           << "pixel " << x << "," << y << " is " << int{a[0]} << "," << int{a[1]} << ","
                           << int{a[2]} << "," << int{a[3]} << ", expected " << int{e[0]} << "," << int{e[1]}
                           << "," << int{e[2]} << "," << int{e[3]};
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

Picture Opaque(Picture picture) {
    for (size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
    return picture;
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    // An empty vector may have a null data pointer, so the write is skipped, yet fopen has already
    // created a file of zero bytes.
    if (!bytes.empty()) {
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    }
    std::fclose(file);
}

}  // namespace picture_fixtures
