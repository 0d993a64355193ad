// Where the close button of a window's caption lies on the screen, for a real click on it.
#pragma once

#include <windows.h>

#include <string>

namespace probe {

// The centre of the right-most caption button, worked out from the window's rectangle and the
// system's frame and caption metrics, with what the window's own hit test answers there.
std::string DescribeCloseButton(HWND window);

}  // namespace probe
