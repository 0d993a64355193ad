#include "graphics/picture/picture_file.h"

#include <cstdio>
#include <memory>

namespace gfx::picture {

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
}  // namespace

bool ReadPictureFile(const std::string& path, std::vector<uint8_t>& bytes) {
    // Windows' C runtime takes the backslashed relative paths as they are.
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    if (std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    // A 32-bit long is enough: anything past the bound is refused, and a file too long
    // for ftell makes it fail.
    const long length = std::ftell(file.get());
    if (length <= 0 || length > kMaxPictureFileBytes) return false;
    if (std::fseek(file.get(), 0, SEEK_SET) != 0) return false;
    bytes.resize(static_cast<size_t>(length));
    return std::fread(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
}

}  // namespace gfx::picture
