/*
 * Turns a failed system call into one line of debugger output, cut short if it would overrun a
 * fixed buffer of 256 characters.
 */
#include "graphics/draw/driver_failure.h"

#include <windows.h>

#include <cstdio>

namespace gfx::draw {

void ReportDriverFailure(const char* driver, const char* call, long result) {
    char text[256];
    std::snprintf(text, sizeof(text), "%s driver gives up: %s failed with 0x%08lX\n", driver, call,
                  static_cast<unsigned long>(result));
    OutputDebugStringA(text);
}

long LastErrorResult() { return HRESULT_FROM_WIN32(GetLastError()); }

}  // namespace gfx::draw
