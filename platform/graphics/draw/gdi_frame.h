// Presenting a frame through GDI: the driver copies its rendered frame into a DIB section
// kept here, which is then drawn into the window like any GDI painting. A layered window
// applies its colour key and alpha only to what reaches it this way (Windows 7 shows no
// Direct3D or OpenGL child content in a layered window at all, nor does Wine), so the
// drivers present this way whenever the window lies inside a layered one.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace gfx::draw {

// Rows of 32-bit pixels (blue, green, red, unused), top row first.
struct BgraView {
    uint8_t* pixels = nullptr;
    int width = 0, height = 0;
    size_t pitch = 0;
};

// Whether window's top-level window is layered.
bool InLayeredWindow(HWND window);

// Blocks until the display's next vertical retrace: the desktop compositor's next frame
// where it runs, else the retrace as DirectDraw reports it (at once where there is none).
void WaitForRetrace();

class GdiFrame {
public:
    GdiFrame() = default;
    GdiFrame(const GdiFrame&) = delete;
    GdiFrame& operator=(const GdiFrame&) = delete;
    ~GdiFrame();

    // Pixels of the size given, made anew only when the size changes; empty on failure.
    BgraView Pixels(int width, int height);
    // Draws the pixels at the top-left corner of window's client area.
    void DrawInto(HWND window) const;

private:
    void Release();

    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    BgraView view_;
};

}  // namespace gfx::draw
