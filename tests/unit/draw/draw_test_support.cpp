/*
 * Supplies the drawing tests with a Win32 window to attach graphics to, pictures with known
 * pixels, and ways to read a frame back. TestWindow registers its classes on first use and builds
 * a top-level window with a child over its client area; the child is what a driver draws into.
 * Pictures and frames both hold four bytes per pixel, red first, rows from the top down, so
 * PixelAt on a frame can be compared directly with PatternColor.
 */
#include "draw_test_support.h"

namespace drawtest {

namespace {

const wchar_t kTopClass[] = L"DrawTestWindow";
const wchar_t kChildClass[] = L"DrawTestCanvas";

void RegisterClasses() {
    // A class name can be registered only once per process, while tests make several windows.
    static bool done = false;
    if (done) return;
    done = true;
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kTopClass;
    RegisterClassW(&wc);
    wc.lpszClassName = kChildClass;
    // Set only after the first registration, so just the child's class gets it. Each child then
    // keeps one device context of its own for life, along with the state set on it, as OpenGL
    // drawing needs.
    wc.style = CS_OWNDC;
    RegisterClassW(&wc);
}

}  // namespace

TestWindow::TestWindow(int clientWidth, int clientHeight, bool layered, Visibility visibility) {
    RegisterClasses();
    DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT rc{0, 0, clientWidth, clientHeight};
    // Grows the rectangle by frame and caption. Left and top become negative, hence the
    // differences below; the client area comes out at the size asked for.
    AdjustWindowRect(&rc, style, FALSE);
    top_ = CreateWindowExW(0, kTopClass, L"draw test", style, 40, 40, rc.right - rc.left,
                           rc.bottom - rc.top, nullptr, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
    child_ = CreateWindowExW(0, kChildClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0,
                             clientWidth, clientHeight, top_, nullptr, GetModuleHandleW(nullptr),
                             nullptr);
    if (layered) {
        // The attributes can only be set on a window that already has the layered style, so the
        // style goes first.
        SetWindowLongW(top_, GWL_EXSTYLE, GetWindowLongW(top_, GWL_EXSTYLE) | WS_EX_LAYERED);
        SetLayeredWindowAttributes(top_, RGB(255, 0, 0), 128, LWA_COLORKEY | LWA_ALPHA);
    }
    if (visibility == Visibility::Hidden) return;
    ShowWindow(top_, SW_SHOW);
    UpdateWindow(top_);
}

TestWindow::~TestWindow() {
    // Destroying the top-level window destroys its child too.
    if (top_) DestroyWindow(top_);
}

void TestWindow::ResizeChild(int width, int height) {
    SetWindowPos(child_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
}

rt::Ref<gfx::TImage> SolidPicture(int width, int height, Rgba color, int flags) {
    auto image = rt::Make<gfx::TImage>();
    image->width = width;
    image->height = height;
    image->flags = flags;
    image->pixels.width = width;
    image->pixels.height = height;
    image->pixels.hasAlpha = true;
    // The cast comes first so that the whole product is computed in size_t.
    image->pixels.rgba.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, color);
    }
    return image;
}

// Red tells x modulo 4, green y modulo 4, and blue the sum modulo 8, so shifted, mirrored or
// turned pictures show up. Pixel 3, 2 is 190, 150, 110. No colour is black or pure red, so the
// pattern stands out from a cleared frame.
Rgba PatternColor(int x, int y) {
    return {uint8_t(40 + 50 * (x % 4)), uint8_t(30 + 60 * (y % 4)), uint8_t(10 + 20 * ((x + y) % 8)),
            255};
}

rt::Ref<gfx::TImage> PatternPicture(int width, int height, int flags) {
    auto image = SolidPicture(width, height, {0, 0, 0, 255}, flags);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) SetPixel(*image, x, y, PatternColor(x, y));
    }
    return image;
}

void SetPixel(gfx::TImage& image, int x, int y, Rgba c) {
    uint8_t* p = &image.pixels.rgba[(size_t(y) * image.width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

gfx::Pixmap ReadWindow(HWND window, int width, int height) {
    gfx::Pixmap shown;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the rows run from the top down, as in a Pixmap. At 32 bits a pixel
    // the rows need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    HDC source = GetDC(window);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    ReleaseDC(window, source);
    // GDI may hold calls back in a batch; the copy must be finished before the bits are read
    // directly.
    GdiFlush();
    shown.width = width;
    shown.height = height;
    shown.rgba.resize(size_t(width) * height * 4);
    const uint8_t* bgra = static_cast<const uint8_t*>(bits);
    for (size_t i = 0; i < shown.rgba.size(); i += 4) {
        shown.rgba[i] = bgra[i + 2];
        shown.rgba[i + 1] = bgra[i + 1];
        shown.rgba[i + 2] = bgra[i];
        // GDI gives the fourth byte no dependable alpha, so the pixel is set opaque.
        shown.rgba[i + 3] = 255;
    }
    // A bitmap cannot be deleted properly while selected into a device context. Its bits go with
    // it, so they are copied out before this.
    SelectObject(memory, previous);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return shown;
}

Rgba PixelAt(const gfx::Pixmap& frame, int x, int y) {
    // A place outside the frame reads as zeros, which Same, leaving alpha out, takes for black.
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return {0, 0, 0, 0};
    const uint8_t* p = &frame.rgba[(size_t(y) * frame.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace drawtest

namespace drawtest {

bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Only the parameter is read, not the index, so callers may build an info just to get a name.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
std::string DriverName(const testing::TestParamInfo<gfx::GraphicsDriverKind>& info) {
    switch (info.param) {
        case gfx::GraphicsDriverKind::Direct3D9: return "Direct3D9";
        case gfx::GraphicsDriverKind::Direct3D7: return "Direct3D7";
        case gfx::GraphicsDriverKind::OpenGL: return "OpenGL";
    }
    return "unknown";
}

}  // namespace drawtest
