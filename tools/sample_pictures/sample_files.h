// The settings folders of both builds' run folders: for each build its settings file and its
// nine pictures. Most pictures are PNG; a few hold JPEG, BMP or TGA bytes under their .png
// names, since the loader goes by content.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "picture_writers.h"

namespace samples {

struct SampleFile {
    std::string path;  // relative to the run folders, such as "template/settings/template.png"
    picture_writers::Bytes bytes;
};

std::vector<SampleFile> SampleFiles();

// Writes each file that is not under root yet, making its folder. A file that is there stays
// as it is, whoever changed it. False when a file could not be written.
bool WriteMissing(const std::filesystem::path& root, const std::vector<SampleFile>& files);

}  // namespace samples
