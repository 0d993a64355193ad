/*
 * Keeps a 32-bit bitmap selected into a memory DC, for a caller to write frames into and for
 * DrawInto to copy to a window. Pixels must have succeeded before DrawInto can draw.
 */
#include "graphics/draw/gdi_frame.h"

namespace gfx::draw {

GdiFrame::~GdiFrame() { Release(); }

void GdiFrame::Release() {
    if (dc_) {
        // A bitmap cannot be deleted while a DC has it selected, so the old object goes back
        // first.
        SelectObject(dc_, previous_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    dc_ = nullptr;
    bitmap_ = nullptr;
    view_ = BgraView{};
}

BgraView GdiFrame::Pixels(int width, int height) {
    if (bitmap_ && view_.width == width && view_.height == height) return view_;
    Release();
    if (width <= 0 || height <= 0) return view_;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = CreateCompatibleDC(nullptr);
    if (!bitmap_ || !dc_ || !bits) {
        Release();
        return view_;
    }
    previous_ = SelectObject(dc_, bitmap_);
    // Rows have no padding: a width of 100 gives a pitch of 400 bytes.
    view_ = {static_cast<uint8_t*>(bits), width, height, size_t(width) * 4};
    return view_;
}

bool GdiFrame::DrawInto(HWND window) const {
    if (!dc_) return false;
    // GDI may batch its calls, so pending ones are finished before the pixels are used.
    GdiFlush();
    HDC target = GetDC(window);
    if (!target) return false;
    const bool drawn = BitBlt(target, 0, 0, view_.width, view_.height, dc_, 0, 0, SRCCOPY);
    ReleaseDC(window, target);
    return drawn;
}

}  // namespace gfx::draw
