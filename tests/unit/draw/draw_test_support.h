// What the drawing tests share: a plain Win32 window with a child that covers its client
// area, as a canvas is; pictures built in memory; reading pixels of a frame.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "graphics/draw/driver_selection.h"
#include "graphics/image.h"
#include "graphics/pixmap.h"
#include "runtime/object.h"

namespace drawtest {

enum class Visibility { Shown, Hidden };

class TestWindow {
public:
    // A layered window keys out pure red and is drawn at half alpha, as the overlay is. A
    // hidden one is never drawn on the display: enough for a driver that draws nothing.
    TestWindow(int clientWidth, int clientHeight, bool layered = false,
               Visibility visibility = Visibility::Shown);
    ~TestWindow();
    HWND Child() const { return child_; }
    // Resizes the child to the size given, as the toolkit does when the window is resized.
    void ResizeChild(int width, int height);

private:
    HWND top_ = nullptr;
    HWND child_ = nullptr;
};

struct Rgba {
    uint8_t r, g, b, a;
};

// A picture of one colour, handle at 0, 0.
rt::Ref<gfx::TImage> SolidPicture(int width, int height, Rgba color, int flags);
// A picture whose pixel x, y has the colour ColourAt(x, y).
rt::Ref<gfx::TImage> PatternPicture(int width, int height, int flags);
Rgba PatternColor(int x, int y);
void SetPixel(gfx::TImage& image, int x, int y, Rgba color);

Rgba PixelAt(const gfx::Pixmap& frame, int x, int y);
// What the window shows, read back through GDI.
gfx::Pixmap ReadWindow(HWND window, int width, int height);
// Same red, green and blue.
bool Same(Rgba a, Rgba b);

// Names the tests of each driver.
std::string DriverName(const testing::TestParamInfo<gfx::GraphicsDriverKind>& info);

}  // namespace drawtest
