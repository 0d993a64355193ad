// A frame to be drawn by GDI: a DIB section that a driver copies its rendered frame into,
// drawn into the window like any GDI painting.
#pragma once

#include <windows.h>

#include "graphics/draw/bgra_view.h"

namespace gfx::draw {

class GdiFrame {
public:
    GdiFrame() = default;
    GdiFrame(const GdiFrame&) = delete;
    GdiFrame& operator=(const GdiFrame&) = delete;
    ~GdiFrame();

    // Pixels of the size given, made anew only when the size changes; empty on failure.
    BgraView Pixels(int width, int height);
    // Draws the pixels at the top-left corner of window's client area; false when they
    // did not reach it.
    bool DrawInto(HWND window) const;

private:
    void Release();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    BgraView view_;
};

}  // namespace gfx::draw
