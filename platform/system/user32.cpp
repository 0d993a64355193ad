#include "system/user32.h"

#include <windows.h>

namespace sys {

namespace {

class RealUser32 : public User32 {
public:
    int SetWindowPos(void* window, intptr_t insertAfter, int x, int y, int width, int height,
                     uint32_t flags) override {
        return ::SetWindowPos(static_cast<HWND>(window), reinterpret_cast<HWND>(insertAfter), x, y,
                              width, height, flags);
    }
    int32_t GetWindowLongA(void* window, int index) override {
        return ::GetWindowLongA(static_cast<HWND>(window), index);
    }
    int32_t SetWindowLongA(void* window, int index, int32_t value) override {
        return ::SetWindowLongA(static_cast<HWND>(window), index, value);
    }
    int SetLayeredWindowAttributes(void* window, uint32_t colorKey, uint8_t alpha,
                                   uint32_t flags) override {
        return ::SetLayeredWindowAttributes(static_cast<HWND>(window), colorKey, alpha, flags);
    }
};

RealUser32 realUser32;
User32* inUse = &realUser32;

}  // namespace

User32& UseUser32() { return *inUse; }

void ReplaceUser32(User32* replacement) { inUse = replacement ? replacement : &realUser32; }

}  // namespace sys
