/*
 * Builds the settings folders of two builds in memory and writes the files that are not on disk
 * yet. SampleFiles draws and encodes all twenty files up front, with AddBuild pairing each design
 * with a format from a table and Encode turning it into bytes. WriteMissing then goes through the
 * list and skips paths that exist, so the drawing is done even when nothing gets written.
 */
#include "sample_files.h"

#include <algorithm>
#include <cstdio>

#include "sample_designs.h"

namespace samples {

namespace {

using namespace picture_writers;

enum class Format { PngRgba, PngRgb, PngPalette, PngInterlaced, Jpeg, Bmp24, BmpArgb, BmpRle8, TgaRle32, Tga24 };

Bytes Encode(const Picture& picture, Format format) {
    switch (format) {
        case Format::PngRgba: return EncodePng(picture, {6, 8});
        case Format::PngRgb: return EncodePng(picture, {2, 8});
        // Fits designs of few flat colours: EncodePng aborts above 256 distinct ones, so a shaded
        // design must not be given this format.
        case Format::PngPalette: return EncodePng(picture, {3, 8, false, true});
        case Format::PngInterlaced: return EncodePng(picture, {6, 8, true});
        case Format::Jpeg: return EncodeJpeg(picture, {90});
        case Format::Bmp24: return EncodeBmp(picture, {});
        case Format::BmpArgb: {
            BmpOptions options;
            options.headerBytes = 124;
            options.bits = 32;
            options.compression = 3;
            const uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
            std::copy(masks, masks + 4, options.masks);
            return EncodeBmp(picture, options);
        }
        case Format::BmpRle8: {
            BmpOptions options;
            options.bits = 8;
            options.compression = 1;
            return EncodeBmp(picture, options);
        }
        case Format::TgaRle32: return EncodeTga(picture, {2, true, 32, 24, 0, 8});
        default: return EncodeTga(picture, {2, false, 24});
    }
}

// 512 by 512, step 1.
const char kSettings[] = "5\r\n1\r\n2\r\n5\r\n1\r\n2\r\n1\r\n";

void AddBuild(std::vector<SampleFile>& files, const std::string& folder, const char* settingsFile,
              Picture (*draw)(int), const Format (&formats)[9]) {
    // The size less one leaves out the closing zero byte, which must not reach the file.
    files.push_back({folder + "/settings/" + settingsFile, Bytes(kSettings, kSettings + sizeof kSettings - 1)});
    for (int number = 1; number <= 9; ++number) {
        // The first picture carries no number: template.png, then template2.png up to
        // template9.png.
        const std::string name = folder + (number == 1 ? "" : std::to_string(number)) + ".png";
        files.push_back({folder + "/settings/" + name, Encode(draw(number), formats[number - 1])});
    }
}

bool Write(const std::filesystem::path& path, const Bytes& bytes) {
    // Binary mode keeps the bytes as they are, with no change of line ends on Windows.
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; it can itself fail
    // when buffered bytes do not reach the disk.
    return std::fclose(file) == 0 && written;
}

}  // namespace

// The entry at number - 1 belongs to the design of that number. PngRgb stores no alpha, so the
// cleared corners of template 7 come out black.
std::vector<SampleFile> SampleFiles() {
    // The JPEG ones are the designs with no colour-key red.
    const Format templates[9] = {Format::PngRgba, Format::PngRgba,       Format::PngPalette,
                                 Format::Bmp24,   Format::Jpeg,          Format::TgaRle32,
                                 Format::PngRgb,  Format::PngInterlaced, Format::PngRgba};
    const Format charts[9] = {Format::PngRgba, Format::PngRgb,  Format::Jpeg,   Format::PngPalette, Format::Tga24,
                              Format::BmpArgb, Format::PngRgba, Format::BmpRle8, Format::PngInterlaced};
    std::vector<SampleFile> files;
    AddBuild(files, "template", "settings.txt", TemplatePicture, templates);
    AddBuild(files, "chart", "charts.txt", ChartPicture, charts);
    return files;
}

bool WriteMissing(const std::filesystem::path& root, const std::vector<SampleFile>& files) {
    for (const SampleFile& file : files) {
        const std::filesystem::path path = root / file.path;
        std::error_code error;
        if (std::filesystem::exists(path, error)) continue;
        // The return value is no help here, being false for a folder that already exists; the
        // error code is what tells failure.
        std::filesystem::create_directories(path.parent_path(), error);
        if (error || !Write(path, file.bytes)) return false;
    }
    return true;
}

}  // namespace samples
