// Puts a topmost window of the probe's own over a target window and waits for the target
// to come back above it.
#pragma once

#include <windows.h>

#include <string>

namespace probe {

std::string CoverAndWait(HWND target, DWORD timeoutMs);

}  // namespace probe
