/*
 * Compresses a picture into memory with libjpeg, row by row. EncodeJpeg settles the input format
 * and defaults first, then lays the chosen colour space, scans and coding options over them before
 * compression starts. Grey and CMYK rows are converted in a one-row buffer, while RGBA rows go to
 * the library directly.
 */
#include <cstdio>

#include <jpeglib.h>

#include <algorithm>
#include <cstdlib>

#include "picture_writers.h"

namespace picture_writers {

namespace {

std::vector<jpeg_scan_info> ScanPerCoefficient(int components) {
    std::vector<jpeg_scan_info> scans;
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c) dc.component_index[c] = c;
    scans.push_back(dc);
    for (int c = 0; c < components; ++c) {
        // Progressive JPEG allows AC coefficients of just one component in a scan, hence a
        // separate round for each component.
        for (int k = 1; k < 64; ++k) {
            jpeg_scan_info ac{};
            ac.comps_in_scan = 1;
            ac.component_index[0] = c;
            ac.Ss = k;
            ac.Se = k;
            scans.push_back(ac);
        }
    }
    return scans;
}

// Ss and Se stay zero, which limits the scan to the DC coefficient.
std::vector<jpeg_scan_info> DcOnly(int components) {
    jpeg_scan_info dc{};
    dc.comps_in_scan = components;
    for (int c = 0; c < components; ++c) dc.component_index[c] = c;
    return {dc};
}

// Inverted CMYK whose black is the brightest channel: red = cyan * black / 255, and so on.
void ToInvertedCmyk(const uint8_t* rgba, uint8_t* cmyk) {
    const unsigned black = std::max({rgba[0], rgba[1], rgba[2]});
    // For 100, 50, 200, black is 200 and the inks become 128, 64 and 255; 128 * 200 / 255 leads
    // back to 100. A black pixel has black 0 and skips the division.
    for (int c = 0; c < 3; ++c) cmyk[c] = static_cast<uint8_t>(black ? (rgba[c] * 255 + black / 2) / black : 0);
    cmyk[3] = static_cast<uint8_t>(black);
}

}  // namespace

Bytes EncodeJpeg(const Picture& picture, const JpegOptions& options) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = picture.width;
    info.image_height = picture.height;
    const bool cmyk = options.cmyk || options.ycck;
    info.input_components = options.grey ? 1 : 4;
    info.in_color_space = options.grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    // Reads in_color_space and resets the other parameters, so it must come after the former and
    // before every override below.
    jpeg_set_defaults(&info);
    if (options.rgbColourSpace) jpeg_set_colorspace(&info, JCS_RGB);
    if (options.ycck) jpeg_set_colorspace(&info, JCS_YCCK);
    jpeg_set_quality(&info, options.quality, TRUE);
    // Declared outside the branch because scan_info only points at the vector, which must last
    // until compression finishes.
    const std::vector<jpeg_scan_info> scans =
        options.dcOnly ? DcOnly(info.num_components) : ScanPerCoefficient(info.num_components);
    if (options.scanPerCoefficient || options.dcOnly) {
        info.scan_info = scans.data();
        info.num_scans = static_cast<int>(scans.size());
    } else if (options.progressive) {
        jpeg_simple_progression(&info);
    }

    info.restart_interval = static_cast<unsigned>(options.restartInterval);
    info.arith_code = options.arithmetic;
    jpeg_start_compress(&info, TRUE);
    Bytes converted(static_cast<size_t>(picture.width) * 4);
    while (info.next_scanline < info.image_height) {
        const uint8_t* source = picture.At(0, static_cast<int>(info.next_scanline));
        if (options.grey) {
            // Grey takes the red channel alone, so the picture should already be grey.
            for (int x = 0; x < picture.width; ++x) converted[x] = source[x * 4];
            source = converted.data();
        } else if (cmyk) {
            for (int x = 0; x < picture.width; ++x) ToInvertedCmyk(source + x * 4, converted.data() + x * 4);
            source = converted.data();
        }
        JSAMPROW row = const_cast<JSAMPROW>(source);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // Copied after finishing, since the library updates buffer and size only then.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated this buffer, and destroying the compressor leaves it to the caller.
    std::free(buffer);
    return out;
}

}  // namespace picture_writers
