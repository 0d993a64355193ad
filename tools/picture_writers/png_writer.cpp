/*
 * Encodes an RGBA picture as PNG in memory through libpng, in the colour type and bit depth the
 * options give. EncodePng packs the rows itself, one RowPacker to a row, so libpng gets finished
 * sample bytes. It then sets header, palette and transparency, which must be in place before
 * png_write_info writes them out. AppendToBytes receives the output piece by piece and gathers it
 * in the returned buffer.
 */
#include <png.h>

#include <cstdlib>

#include "picture_writers.h"

namespace picture_writers {

namespace {

void AppendToBytes(png_structp png, png_bytep data, size_t count) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// Samples of one row, packed at the bit depth, 16-bit samples big-endian.
class RowPacker {
public:
    RowPacker(int depth, Bytes& row) : depth_(depth), row_(row) {}
    void Put(unsigned sample8) {
        if (depth_ == 16) {
            // Multiplying by 257 repeats the byte: 0xAB becomes 0xABAB, and 255 becomes the full
            // 65535.
            const unsigned wide = sample8 * 257;
            row_.push_back(static_cast<uint8_t>(wide >> 8));
            row_.push_back(static_cast<uint8_t>(wide));
        } else if (depth_ == 8) {
            row_.push_back(static_cast<uint8_t>(sample8));
        } else {
            // Below 8 bits the top bits are kept: at depth 4, 200 becomes 12.
            PutBits(sample8 >> (8 - depth_));
        }
    }
    void PutBits(unsigned value) {
        // Samples fill a byte from its high bits down: at depth 2 the second one is shifted left
        // by 4. The depth must divide 8, so that no sample crosses into the next byte.
        if (used_ % 8 == 0) row_.push_back(0);
        row_.back() |= static_cast<uint8_t>(value << (8 - depth_ - used_ % 8));
        used_ += depth_;
    }

private:
    int depth_;
    Bytes& row_;
    int used_ = 0;
};

}  // namespace

Bytes EncodePng(const Picture& picture, const PngOptions& options) {
    const std::vector<uint32_t> palette = options.colorType == 3 ? DistinctColours(picture) : std::vector<uint32_t>{};
    // An index must fit the bit depth: 16 colours pass at depth 4, a seventeenth ends the program.
    if (palette.size() > (1u << options.bitDepth)) std::abort();

    std::vector<Bytes> rows(picture.height);
    for (int y = 0; y < picture.height; ++y) {
        RowPacker packer(options.bitDepth, rows[y]);
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = picture.At(x, y);
            switch (options.colorType) {
                case 0: packer.Put(p[0]); break;
                case 2: packer.Put(p[0]), packer.Put(p[1]), packer.Put(p[2]); break;
                case 3: packer.PutBits(PaletteIndex(palette, p)); break;
                case 4: packer.Put(p[0]), packer.Put(p[3]); break;
                default: packer.Put(p[0]), packer.Put(p[1]), packer.Put(p[2]), packer.Put(p[3]);
            }
        }
    }

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendToBytes, nullptr);
    png_set_IHDR(png, info, picture.width, picture.height, options.bitDepth, options.colorType,
                 options.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);

    std::vector<png_color> entries;
    std::vector<png_byte> alphas;
    // A colour has red in its top byte and alpha in its lowest. PLTE holds no alpha, so that goes
    // to tRNS at the same index.
    for (uint32_t colour : palette) {
        entries.push_back({static_cast<png_byte>(colour >> 24), static_cast<png_byte>(colour >> 16),
                           static_cast<png_byte>(colour >> 8)});
        alphas.push_back(static_cast<png_byte>(colour));
    }
    if (!entries.empty()) png_set_PLTE(png, info, entries.data(), static_cast<int>(entries.size()));

    png_color_16 key{};
    if (options.transparency && options.colorType == 3) {
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (options.transparency) {
        // The first pixel with alpha 0 gives the key colour. The bound stops the scan at the last
        // pixel, whose colour is taken if none has alpha 0.
        size_t clear = 0;
        while (clear + 4 < picture.rgba.size() && picture.rgba[clear + 3] != 0) clear += 4;
        const uint8_t* p = picture.rgba.data() + clear;
        // The key has to equal the packed samples, so it is widened or cut as in Put.
        const unsigned scale = options.bitDepth == 16 ? 257 : 1;
        const int drop = options.bitDepth < 8 ? 8 - options.bitDepth : 0;
        key.gray = static_cast<png_uint_16>((p[0] >> drop) * scale);
        key.red = static_cast<png_uint_16>((p[0] >> drop) * scale);
        key.green = static_cast<png_uint_16>((p[1] >> drop) * scale);
        key.blue = static_cast<png_uint_16>((p[2] >> drop) * scale);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }

    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (Bytes& row : rows) pointers.push_back(row.data());
    // With Adam7 libpng goes over the rows once per pass, so all of them must stay in memory until
    // here.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace picture_writers
