// JPEG through libjpeg: baseline and progressive, grey, colour and CMYK.
// libjpeg reports errors by longjmp: the functions that call setjmp hold only plain data,
// and everything with a destructor lives in ReadJpeg, which no jump crosses.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

#include "graphics/picture/picture_readers.h"
#include "graphics/picture/pixmap_size.h"

namespace gfx::picture {

namespace {

// A progressive file may hold any number of scans, each a pass over every coefficient:
// far more than any encoder writes is a file made to keep us busy.
constexpr int kMaxScans = 100;
// Enough for the coefficients of a progressive picture of the largest size we accept.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;
// Huffman coding spends at least one bit on each block of 8x8 samples of each component:
// the scan that first codes a component's DC gives each of its blocks a code, and no code
// is shorter than a bit. A flat picture in one DC scan and nothing more is that short.
constexpr uint64_t kLeastBitsPerBlock = 1;

struct Failure {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void Fail(j_common_ptr common) { std::longjmp(reinterpret_cast<Failure*>(common->err)->jump, 1); }

// Where a file is cut short or its coded data is corrupt, libjpeg warns and goes on with
// made-up data: grey or smeared blocks. Its other warnings (stray bytes before a marker,
// a progression that does not add up, an unknown JFIF revision) leave the picture whole,
// and viewers show such files.
bool ReportsDamage(int messageCode) {
    switch (messageCode) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
        case JWRN_HUFF_BAD_CODE:
        case JWRN_ARITH_BAD_CODE:
        case JWRN_MUST_RESYNC: return true;
        default: return false;
    }
}

// Warnings are level -1; trace messages, at levels from 0 up, are ignored.
void OnMessage(j_common_ptr common, int level) {
    if (level < 0 && ReportsDamage(common->err->msg_code)) Fail(common);
}

void CountScans(j_common_ptr common) {
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number > kMaxScans) Fail(common);
}

struct JpegDecoder {
    jpeg_decompress_struct info;
    Failure failure;
    jpeg_progress_mgr progress;
    bool created = false;
    // Where the rows go; kept here rather than in a local that a jump could clobber.
    uint8_t* pixels = nullptr;

    ~JpegDecoder() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

bool ReadHeader(JpegDecoder* decoder, ByteView file) {
    if (setjmp(decoder->failure.jump)) return false;
    jpeg_create_decompress(&decoder->info);
    decoder->created = true;
    decoder->info.mem->max_memory_to_use = kMaxDecoderMemory;
    decoder->progress.progress_monitor = CountScans;
    decoder->info.progress = &decoder->progress;
    jpeg_mem_src(&decoder->info, file.data, static_cast<unsigned long>(file.size));
    jpeg_read_header(&decoder->info, TRUE);
    const bool cmyk = decoder->info.jpeg_color_space == JCS_CMYK || decoder->info.jpeg_color_space == JCS_YCCK;
    decoder->info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    return true;
}

// Whether the coded data, all that follows the first scan's header, is long enough for the
// blocks of the picture. Arithmetic coding has no such floor: a flat picture costs a small
// fraction of a bit per block, and a file that ends early is read on as zeros by the
// standard's own rule. Like a compressed-run BMP, such a file is bounded by the size caps.
bool CanHoldItsBlocks(const jpeg_decompress_struct& info) {
    if (info.arith_code) return true;
    uint64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        blocks += uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks;
    }
    return uint64_t{info.src->bytes_in_buffer} * 8 >= blocks * kLeastBitsPerBlock;
}

// CMYK as Adobe writes it, inverted: full ink is 0.
void CmykToRgba(uint8_t* pixel, const uint8_t* end) {
    for (; pixel != end; pixel += 4) {
        const unsigned black = pixel[3];
        pixel[0] = static_cast<uint8_t>(pixel[0] * black / 255);
        pixel[1] = static_cast<uint8_t>(pixel[1] * black / 255);
        pixel[2] = static_cast<uint8_t>(pixel[2] * black / 255);
        pixel[3] = 255;
    }
}

// A progressive file is read whole here, before any pixel is allocated.
bool StartDecompress(JpegDecoder* decoder) {
    if (setjmp(decoder->failure.jump)) return false;
    jpeg_start_decompress(&decoder->info);
    return decoder->info.output_components == 4;
}

bool ReadScanlines(JpegDecoder* decoder) {
    if (setjmp(decoder->failure.jump)) return false;
    jpeg_decompress_struct& info = decoder->info;
    uint8_t* const pixels = decoder->pixels;
    const size_t stride = static_cast<size_t>(info.output_width) * 4;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + info.output_scanline * stride;
        if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
    }
    if (info.out_color_space == JCS_CMYK) CmykToRgba(pixels, pixels + stride * info.output_height);
    return true;
}

}  // namespace

bool IsJpeg(ByteView file) {
    return file.size >= 3 && file.data[0] == 0xFF && file.data[1] == 0xD8 && file.data[2] == 0xFF;
}

bool ReadJpeg(ByteView file, Pixmap& pixmap) {
    JpegDecoder decoder{};
    decoder.info.err = jpeg_std_error(&decoder.failure.manager);
    decoder.failure.manager.error_exit = Fail;
    decoder.failure.manager.emit_message = OnMessage;
    if (!ReadHeader(&decoder, file)) return false;
    // Checked before libjpeg sizes its own buffers by the header.
    if (!AcceptablePictureSize(decoder.info.image_width, decoder.info.image_height)) return false;
    if (!CanHoldItsBlocks(decoder.info)) return false;
    if (!StartDecompress(&decoder)) return false;
    if (!SizePixmap(pixmap, decoder.info.output_width, decoder.info.output_height, false)) return false;
    decoder.pixels = pixmap.rgba.data();
    return ReadScanlines(&decoder);
}

}  // namespace gfx::picture
