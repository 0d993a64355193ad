// Every fixed value in which the two programs differ.
#pragma once

#include <array>
#include <cstdint>

struct BuildProfile {
    const char* settingsFile;
    std::array<const char*, 9> pictureFiles;
    const char* windowTitle;
    bool rotation;
    uint32_t alphaFlags;
    uint32_t colorKeyAlphaFlags;
};

// The profile of the running program, fixed when it is built.
extern const BuildProfile profile;
