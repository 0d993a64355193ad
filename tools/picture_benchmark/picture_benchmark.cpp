// Times the picture load against the bare libraries decoding the same bytes into memory:
// PNG and JPEG at 1024 and 4096 pixels square. Writes its pictures into the working
// directory, and prints the median of several runs of each, in milliseconds.
//   cd /tmp && /path/to/tests/wine/run-in-wine.sh BUILD_DIR BUILD_DIR/bin/picture_benchmark.exe
#include <png.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "graphics/image.h"
#include "graphics/picture/picture_readers.h"
#include "picture_writers.h"

namespace {

using picture_writers::Bytes;
using picture_writers::Picture;

// Smooth shading with a little noise and hard-edged shapes: neither trivial for the
// compressor nor pure noise.
Picture TestPicture(int side) {
    Picture picture(side, side);
    // The fixed seed gives the same picture on every run, so timings compare like with like.
    uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1103515245 + 12345;
            uint8_t* p = picture.At(x, y);
            // Works in cells of 64 pixels: at x = 128, y = 64 the cell numbers add up to 2 + 1 =
            // 3, so that cell is filled, and filled cells line up along diagonals.
            const bool square = ((x / 64) + (y / 64)) % 3 == 0;
            // The top three bits of the noise add 0 to 7. The cast keeps the low eight bits, so
            // 254 + 7 at the right edge becomes 5.
            p[0] = static_cast<uint8_t>(x * 255 / side + (noise >> 29));
            p[1] = static_cast<uint8_t>(square ? 230 : y * 255 / side);
            p[2] = static_cast<uint8_t>(square ? 40 : 128 + (noise >> 30));
            p[3] = static_cast<uint8_t>(square ? 255 : 160 + (x + y) % 96);
        }
    }
    return picture;
}

// Needs at least one run. An odd count gives a true middle value: 15 runs take the sorted entry at
// index 7, so a few slow outliers do not move the result.
double MedianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The read position libpng's callback carries from one call to the next. It borrows the bytes,
// which must outlive the decoding.
struct MemoryRead {
    const Bytes* bytes;
    size_t at;
};

void ReadMemory(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<MemoryRead*>(png_get_io_ptr(png));
    std::memcpy(out, source->bytes->data() + source->at, count);
    source->at += count;
}

// libpng alone: the file is 8-bit RGBA already, so it needs no transform at all.
bool BareLibpng(png_structp png, png_infop info, uint8_t* pixels, png_bytep* rows) {
    // An error in libpng jumps back to this line. Buffers and structures belong to the caller, so
    // the jump skips no destructors here and the caller still cleans up after false.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const size_t stride = png_get_rowbytes(png, info);
    // Aims every row pointer into one block, so that the decoded picture ends up contiguous.
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + y * stride;
    png_read_image(png, rows);
    return true;
}

void DecodeWithLibpng(const Bytes& file, int side) {
    // Both buffers are sized from side, which must therefore match the file's dimensions.
    // Allocating them here makes the allocation part of the measured time.
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t(side) * side * 4]);
    std::unique_ptr<png_bytep[]> rows(new png_bytep[side]);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    MemoryRead source{&file, 0};
    png_set_read_fn(png, &source, ReadMemory);
    if (!BareLibpng(png, info, pixels.get(), rows.get())) std::fprintf(stderr, "libpng failed\n");
    png_destroy_read_struct(&png, &info, nullptr);
}

void DecodeWithLibjpeg(const Bytes& file, int side) {
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[size_t(side) * side * 4]);
    jpeg_decompress_struct info{};
    // The standard error handler ends the process on a fatal error, so no failure path follows.
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    // Set between reading the header, which picks a default output format, and starting
    // decompression, which fixes it. Four bytes a pixel is what the row stride below assumes.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    // jpeg_read_scanlines advances output_scanline, which both ends the loop and picks the
    // destination row.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.get() + size_t(info.output_scanline) * side * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
}

void WriteFile(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// Times three routes for the same picture: the bare library from memory, DecodePicture from
// memory, and LoadPicture from a temporary file. Only the last includes file access. The file name
// ends in .png for JPEG data too.
void Measure(const char* format, int side, const Bytes& file, void (*bare)(const Bytes&, int), int runs) {
    const std::string path = std::string("benchmark_") + format + "_" + std::to_string(side) + ".png";
    WriteFile(path, file);
    const double library = MedianMilliseconds(runs, [&] { bare(file, side); });
    const double decode = MedianMilliseconds(runs, [&] {
        // A new pixmap for each run, so that none starts with the result of an earlier one.
        gfx::Pixmap pixmap;
        if (!gfx::picture::DecodePicture({file.data(), file.size()}, pixmap)) std::fprintf(stderr, "decode failed\n");
    });
    const double load = MedianMilliseconds(runs, [&] {
        if (!gfx::LoadPicture(path, -1)) std::fprintf(stderr, "load failed\n");
    });
    std::printf("%-4s %5d^2 %9zu bytes: library %8.1f ms, our decode %8.1f ms (%+5.1f%%), our load from file %8.1f ms (%+5.1f%%)\n",
                format, side, file.size(), library, decode, 100.0 * (decode / library - 1), load,
                100.0 * (load / library - 1));
    std::remove(path.c_str());
}

}  // namespace

int main() {
    for (int side : {1024, 4096}) {
        const Picture picture = TestPicture(side);
        // The larger picture has sixteen times the pixels, so it gets fewer runs. Both counts are
        // odd, as the median wants.
        const int runs = side == 1024 ? 15 : 7;
        Measure("png", side, picture_writers::EncodePng(picture, {6, 8}), DecodeWithLibpng, runs);
        Measure("jpeg", side, picture_writers::EncodeJpeg(picture, {90}), DecodeWithLibjpeg, runs);
    }
    return 0;
}
