// A fresh folder made the working directory for one test, with the settings folder that
// the application reads from; the previous working directory comes back afterwards.
#pragma once

#include <filesystem>
#include <string>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Writes bytes to a file given by a path relative to the folder, such as a profile path.
    void Write(const std::string& relativePath, const std::string& bytes) const;
    // Writes an opaque PNG picture of the given size.
    void WritePng(const std::string& relativePath, int width, int height) const;
    // Makes a folder where a file is expected.
    void MakeFolder(const std::string& relativePath) const;

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
