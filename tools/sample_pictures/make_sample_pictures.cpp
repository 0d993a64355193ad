// Writes the run folders' settings: for each build its settings file and its nine
// pictures, in the working directory's template\settings and chart\settings. Most are PNG;
// a few hold JPEG, BMP or TGA bytes under their .png names, since the loader goes by content.
#include <cstdio>
#include <filesystem>
#include <string>

#include "picture_writers.h"
#include "sample_designs.h"

namespace {

using namespace picture_writers;

enum class Format { PngRgba, PngRgb, PngPalette, PngInterlaced, Jpeg, Bmp24, BmpArgb, BmpRle8, TgaRle32, Tga24 };

Bytes Encode(const Picture& picture, Format format) {
    switch (format) {
        case Format::PngRgba: return EncodePng(picture, {6, 8});
        case Format::PngRgb: return EncodePng(picture, {2, 8});
        case Format::PngPalette: return EncodePng(picture, {3, 8, false, true});
        case Format::PngInterlaced: return EncodePng(picture, {6, 8, true});
        // Stored as RGB so that the flat red comes back as exactly the colour key.
        case Format::Jpeg: return EncodeJpeg(picture, {95, false, false, false, true});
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

bool Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

// 512 by 512, step 1.
const char kSettings[] = "5\r\n1\r\n2\r\n5\r\n1\r\n2\r\n1\r\n";

bool WriteBuild(const std::filesystem::path& folder, const char* settingsFile, const char* stem,
                picture_writers::Picture (*draw)(int), const Format (&formats)[9]) {
    std::filesystem::create_directories(folder);
    if (!Write(folder / settingsFile, Bytes(kSettings, kSettings + sizeof kSettings - 1))) return false;
    for (int number = 1; number <= 9; ++number) {
        const std::string name = std::string(stem) + (number == 1 ? "" : std::to_string(number)) + ".png";
        if (!Write(folder / name, Encode(draw(number), formats[number - 1]))) return false;
    }
    return true;
}

}  // namespace

int main() {
    const Format templates[9] = {Format::PngRgba, Format::PngRgba,       Format::PngPalette,
                                 Format::Bmp24,   Format::Jpeg,          Format::TgaRle32,
                                 Format::PngRgb,  Format::PngInterlaced, Format::PngRgba};
    const Format charts[9] = {Format::PngRgba, Format::PngRgb,  Format::Jpeg,   Format::PngPalette, Format::Tga24,
                              Format::BmpArgb, Format::PngRgba, Format::BmpRle8, Format::PngInterlaced};
    if (!WriteBuild("template/settings", "settings.txt", "template", samples::TemplatePicture, templates) ||
        !WriteBuild("chart/settings", "charts.txt", "chart", samples::ChartPicture, charts)) {
        std::fprintf(stderr, "make_sample_pictures: could not write the run folders\n");
        return 1;
    }
    return 0;
}
