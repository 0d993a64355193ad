// What the probe reports about a top-level window and every window inside it.
#pragma once

#include <windows.h>

#include <string>

namespace probe {

std::string DescribeWindow(HWND window);

// True when `upper` comes before `lower` in the z-order of the top-level windows.
bool IsAbove(HWND upper, HWND lower);

}  // namespace probe
