// The few user32 window functions that the application calls directly, behind one seam so
// that tests can watch what the application asks of Win32. Handles travel as void*.
#pragma once

#include <cstdint>

namespace sys {

class User32 {
public:
    virtual ~User32() = default;
    virtual int SetWindowPos(void* window, intptr_t insertAfter, int x, int y, int width,
                             int height, uint32_t flags) = 0;
    virtual int32_t GetWindowLongA(void* window, int index) = 0;
    virtual int32_t SetWindowLongA(void* window, int index, int32_t value) = 0;
    virtual int SetLayeredWindowAttributes(void* window, uint32_t colorKey, uint8_t alpha,
                                           uint32_t flags) = 0;
};

// The functions in use: the real user32 unless a test has put another in their place.
User32& UseUser32();

// For tests: puts replacement in place of the real functions; nullptr restores them.
void ReplaceUser32(User32* replacement);

}  // namespace sys
