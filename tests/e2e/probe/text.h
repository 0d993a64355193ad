// Conversions between the probe's UTF-8 command lines and Win32's wide strings.
#pragma once

#include <string>
#include <string_view>

namespace probe {

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);

}  // namespace probe
