#include "stream/stream.h"

#include <cstdio>

namespace io {

const rt::TClass TStream::classInfo{"TStream", &rt::Object::classInfo};

std::string TStream::ReadLine() {
    std::string line;
    unsigned char byte = 0;
    while (Read(&byte, 1) == 1) {
        if (byte == '\n' || byte == 0) break;
        if (byte == '\r') continue;
        // Drop the front in large pieces, so each character is moved a bounded number of times.
        if (line.size() == 2 * kMaxLineLength) line.erase(0, kMaxLineLength);
        line.push_back(static_cast<char>(byte));
    }
    if (line.size() > kMaxLineLength) line.erase(0, line.size() - kMaxLineLength);
    return line;
}

namespace {

class FileStream : public TStream {
public:
    static const rt::TClass classInfo;

    explicit FileStream(std::FILE* file) : file_(file) {}
    ~FileStream() override { Close(); }

    int Read(void* buffer, int count) override {
        if (!file_ || count <= 0) return 0;
        return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
    }

    void Close() override {
        if (file_) std::fclose(file_);
        file_ = nullptr;
    }

private:
    std::FILE* file_;
};

const rt::TClass FileStream::classInfo{"TFileStream", &TStream::classInfo};

}  // namespace

rt::Ref<TStream> OpenFileForReading(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    // A folder can open on some C libraries; it is no file to read.
    if (std::fgetc(file) == EOF && std::ferror(file)) {
        std::fclose(file);
        return nullptr;
    }
    std::rewind(file);
    return rt::Make<FileStream>(file);
}

}  // namespace io
