// PNG through libpng: every colour type and bit depth, interlaced or not, tRNS as alpha.
// libpng reports errors by longjmp: the functions that call setjmp hold only plain data,
// and everything with a destructor lives in ReadPng, which no jump crosses.
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "graphics/picture/picture_readers.h"
#include "graphics/picture/pixmap_size.h"

namespace gfx::picture {

namespace {

// Deflate never packs more than 1032 bytes into one.
constexpr uint64_t kMostDeflateRatio = 1032;

struct MemorySource {
    ByteView file;
    size_t position;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source->file.size - source->position) png_error(png, "truncated");
    std::memcpy(out, source->file.data + source->position, count);
    source->position += count;
}

// Leaves straight away, before libpng's default handler could print anything.
[[noreturn]] void FailDecode(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// The bytes of image data that the file holds, as far as it goes: the IDAT chunks. Side
// chunks, which can pad a file to any length, do not count.
uint64_t ImageDataBytes(ByteView file) {
    uint64_t total = 0;
    for (uint64_t at = 8; file.Holds(at, 8);) {
        const uint64_t length = png_get_uint_32(file.data + at);
        const uint64_t data = at + 8;
        if (std::memcmp(file.data + at + 4, "IDAT", 4) == 0) total += std::min(length, file.size - data);
        at = data + length + 4;
    }
    return total;
}

struct PngLayout {
    png_uint_32 width;
    png_uint_32 height;
    bool hasAlpha;
    int passes;
    // The filtered rows as the file stores them, before any transform.
    uint64_t storedBytes;
};

// Reads up to the image data and asks libpng for 8-bit RGBA whatever the file holds.
bool ReadLayout(png_structp png, png_infop info, PngLayout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    const uint64_t rowBits = uint64_t{png_get_image_width(png, info)} * png_get_bit_depth(png, info) *
                             png_get_channels(png, info);
    layout->storedBytes = uint64_t{png_get_image_height(png, info)} * (1 + (rowBits + 7) / 8);
    const int colorType = png_get_color_type(png, info);
    const bool hasAlpha =
        (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    png_set_expand(png);
    png_set_scale_16(png);
    if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
    if (!hasAlpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    layout->passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    layout->width = png_get_image_width(png, info);
    layout->height = png_get_image_height(png, info);
    layout->hasAlpha = hasAlpha;
    return png_get_rowbytes(png, info) == static_cast<size_t>(layout->width) * 4;
}

// Each pass of an interlaced picture merges its pixels into the rows already there.
bool ReadRows(png_structp png, const PngLayout* layout, uint8_t* pixels) {
    if (setjmp(png_jmpbuf(png))) return false;
    const size_t stride = static_cast<size_t>(layout->width) * 4;
    for (int pass = 0; pass < layout->passes; ++pass) {
        for (png_uint_32 y = 0; y < layout->height; ++y) png_read_row(png, pixels + y * stride, nullptr);
    }
    return true;
}

class PngDecoder {
public:
    PngDecoder() {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailDecode, IgnoreWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngDecoder() { png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    bool Ready() const { return info_ != nullptr; }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

}  // namespace

bool IsPng(ByteView file) { return file.size >= 8 && png_sig_cmp(file.data, 0, 8) == 0; }

bool ReadPng(ByteView file, Pixmap& pixmap) {
    PngDecoder decoder;
    if (!decoder.Ready()) return false;
    png_set_user_limits(decoder.png(), kMaxPictureSide, kMaxPictureSide);
    // Of the side chunks only tRNS gives the pixels anything; libpng passes over the rest
    // unread. Left to libpng, a text, palette or Exif chunk gets a block of the length it
    // claims: the chunk size limit makes libpng only warn.
    png_set_keep_unknown_chunks(decoder.png(), PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    MemorySource source{file, 0};
    png_set_read_fn(decoder.png(), &source, ReadFromMemory);

    PngLayout layout{};
    if (!ReadLayout(decoder.png(), decoder.info(), &layout)) return false;
    // Before the pixels are allocated, so that a short file cannot claim a large picture.
    if (layout.storedBytes > ImageDataBytes(file) * kMostDeflateRatio) return false;
    if (!SizePixmap(pixmap, layout.width, layout.height, layout.hasAlpha)) return false;
    return ReadRows(decoder.png(), &layout, pixmap.rgba.data());
}

}  // namespace gfx::picture
