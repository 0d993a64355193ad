// The framework's texts hold one character per byte; Windows wants UTF-16.
#pragma once

#include <string>

namespace gui {

inline std::wstring WidenText(const std::string& text) {
    std::wstring wide;
    wide.reserve(text.size());
    for (unsigned char c : text) wide.push_back(static_cast<wchar_t>(c));
    return wide;
}

}  // namespace gui
