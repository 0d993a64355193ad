/*
 * Creates a uniquely named folder in the system's temporary directory and makes it the process's
 * working directory for the object's lifetime. The writing methods resolve paths against the
 * current directory, not the stored folder, so they reach this folder only while nothing else
 * changes directory. Overlapping instances must be destroyed in reverse order of creation to
 * restore the right directory.
 */
#include "scratch_folder.h"

#include <png.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path UniqueFolder() {
    // The counter keeps names apart when two folders are made within the same clock tick.
    static std::atomic<int> made{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return fs::temp_directory_path() /
           ("overlay-app-test-" + std::to_string(now) + "-" + std::to_string(made++));
}

// Profile paths are Windows paths relative to the working directory.
fs::path Resolve(const std::string& relativePath) { return fs::current_path() / relativePath; }

}  // namespace

ScratchFolder::ScratchFolder() : previous_(fs::current_path()), folder_(UniqueFolder()) {
    fs::create_directories(folder_ / "settings");
    fs::current_path(folder_);
}

ScratchFolder::~ScratchFolder() {
    // Leaving comes first because Windows does not remove a process's current directory.
    fs::current_path(previous_);
    std::error_code ignored;
    // The overload with an error code reports a failed removal without throwing out of the
    // destructor.
    fs::remove_all(folder_, ignored);
}

void ScratchFolder::Write(const std::string& relativePath, const std::string& bytes) const {
    std::ofstream out(Resolve(relativePath), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // One check covers a failed open, such as a missing parent folder, as well as a failed write.
    if (!out) throw std::runtime_error("cannot write " + relativePath);
}

void ScratchFolder::MakeFolder(const std::string& relativePath) const {
    fs::create_directories(Resolve(relativePath));
}

void ScratchFolder::WritePng(const std::string& relativePath, int width, int height) const {
    std::FILE* file = _wfopen(Resolve(relativePath).c_str(), L"wb");
    if (!file) throw std::runtime_error("cannot write " + relativePath);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here, where the structures and the file are released
    // before throwing.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("cannot encode " + relativePath);
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // One row with every byte 200, a light grey, is written for each line of the picture.
    std::vector<png_byte> row(static_cast<size_t>(width) * 3, 200);
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}
