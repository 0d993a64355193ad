// The OpenGL driver: WGL and the fixed pipeline. One context serves every window (all
// share its pixel format), so that a picture is uploaded once; a hidden window of the
// driver's own keeps the context usable when no canvas is current.
#include <windows.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/draw/driver_failure.h"
#include "graphics/draw/gl_offscreen.h"
#include "graphics/draw/graphics_driver.h"
#include "graphics/draw/hidden_window.h"
#include "graphics/draw/texture_pixels.h"
#include "graphics/draw2d.h"

namespace gfx::draw {

namespace {

constexpr char kDriverName[] = "OpenGL";

// Reports a failed system call of the driver's creation or attach, from its last error;
// false, for the caller to give up with.
bool GiveUpAfter(const char* call) {
    // The last error is read while the arguments are evaluated, before the reporting itself makes
    // system calls that could replace it.
    ReportDriverFailure(kDriverName, call, LastErrorResult());
    return false;
}

using SwapIntervalFunction = BOOL(WINAPI*)(int);

PIXELFORMATDESCRIPTOR PixelFormatWanted() {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof(pfd);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cAlphaBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

// Gives hdc the context's pixel format; a window keeps the first it was given.
bool UsePixelFormat(HDC hdc, int format) {
    int existing = GetPixelFormat(hdc);
    // A window already holding format 7 passes when 7 is asked for and fails for 9; no attempt is
    // made to change it.
    if (existing != 0) return existing == format;
    PIXELFORMATDESCRIPTOR pfd = PixelFormatWanted();
    return SetPixelFormat(hdc, format, &pfd) != FALSE;
}

// Owns the hidden window, its DC and the rendering context, together with what was learned about
// the context's abilities. Surfaces and pictures share it through shared_ptr, so it goes only
// after the last of them.
class GLContext {
public:
    ~GLContext() {
        if (context_) {
            if (wglGetCurrentContext() == context_) wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(context_);
        }
        // The DC is released while its window still exists, as window_ is destroyed only after
        // this body has run.
        if (hdc_) ReleaseDC(window_.Handle(), hdc_);
    }

    // Each step needs the one before it. On failure the members made so far stay set, and the
    // destructor frees them.
    bool Create() {
        if (!window_.Handle()) return GiveUpAfter("CreateWindowExW");
        hdc_ = GetDC(window_.Handle());
        if (!hdc_) return GiveUpAfter("GetDC");
        PIXELFORMATDESCRIPTOR pfd = PixelFormatWanted();
        // This index is kept because other windows must take the same pixel format before the
        // context can be made current on them.
        format_ = ChoosePixelFormat(hdc_, &pfd);
        if (format_ == 0) return GiveUpAfter("ChoosePixelFormat");
        if (!UsePixelFormat(hdc_, format_)) return GiveUpAfter("SetPixelFormat");
        context_ = wglCreateContext(hdc_);
        if (!context_) return GiveUpAfter("wglCreateContext");
        // The queries and wglGetProcAddress calls below need a current context.
        if (!wglMakeCurrent(hdc_, context_)) return GiveUpAfter("wglMakeCurrent");
        const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        // Looks at the first digit only: "2.1" and "4.6" pass, while "1.5" has to name the
        // extension instead.
        bool version2 = version && version[0] >= '2' && version[0] <= '9';
        bool npotExtension =
            extensions && std::string(extensions).find("GL_ARB_texture_non_power_of_two") !=
                              std::string::npos;
        limits_.powerOfTwo = !(version2 || npotExtension);
        GLint maxTextureSize = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);
        limits_.maxSide = maxTextureSize;
        swapInterval_ = reinterpret_cast<SwapIntervalFunction>(
            reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
        // A partial table is emptied again, because GLOffscreenTarget::Bind tests only
        // genFramebuffers before it uses the others.
        if (!framebuffers_.Load()) framebuffers_ = GLFramebufferFunctions{};
        return true;
    }

    bool MakeCurrent(HDC hdc) { return wglMakeCurrent(hdc, context_) != FALSE; }
    const GLFramebufferFunctions& Framebuffers() const { return framebuffers_; }
    void MakeCurrentOwn() { wglMakeCurrent(hdc_, context_); }
    HGLRC Handle() const { return context_; }
    int Format() const { return format_; }
    const TextureLimits& Limits() const { return limits_; }
    void SetSwapInterval(int interval) {
        // Without the extension the request is dropped and the swap interval stays as it was.
        if (swapInterval_) swapInterval_(interval);
    }

private:
    HiddenWindow window_;
    HDC hdc_ = nullptr;
    HGLRC context_ = nullptr;
    int format_ = 0;
    TextureLimits limits_;
    SwapIntervalFunction swapInterval_ = nullptr;
    GLFramebufferFunctions framebuffers_;
};

// Makes the context current for freeing what it owns, and then gives the thread back
// whatever context it had: another driver's (Wine draws Direct3D through OpenGL too) or none.
class FreeingScope {
public:
    explicit FreeingScope(GLContext& context)
        : previousContext_(wglGetCurrentContext()), previousDc_(wglGetCurrentDC()) {
        // Nothing is switched when the context is already current, on whichever window that may
        // be, since freeing its objects needs only the context.
        if (previousContext_ != context.Handle()) context.MakeCurrentOwn();
    }
    ~FreeingScope() {
        // When nothing was current before, both saved handles are null and the call leaves the
        // thread without a context.
        if (wglGetCurrentContext() != previousContext_) wglMakeCurrent(previousDc_, previousContext_);
    }
    FreeingScope(const FreeingScope&) = delete;
    FreeingScope& operator=(const FreeingScope&) = delete;

private:
    HGLRC previousContext_;
    HDC previousDc_;
};

// A texture together with the layout it was uploaded in. It shares the context, so it can outlive
// the driver and the surface that made it and still delete its texture.
class GLPicture : public DriverPicture {
public:
    GLPicture(std::shared_ptr<GLContext> context, GLuint texture, TextureLayout layout)
        : context_(std::move(context)), texture_(texture), layout_(layout) {}
    ~GLPicture() override {
        // The scope ends with this body, before context_ lets go of what may be the last reference
        // to the context.
        FreeingScope scope(*context_);
        glDeleteTextures(1, &texture_);
    }
    GLuint Texture() const { return texture_; }
    const TextureLayout& Layout() const { return layout_; }

private:
    std::shared_ptr<GLContext> context_;
    GLuint texture_;
    TextureLayout layout_;
};

// One window's side of the shared context: its DC, frame size and off-screen target. MakeCurrent
// has to come before drawing, presenting or copying, because other surfaces use the same context
// and leave their own state in it.
class GLSurface : public DriverSurface {
public:
    GLSurface(std::shared_ptr<GLContext> context, HWND window, HDC hdc)
        : context_(std::move(context)), window_(window), hdc_(hdc),
          offscreen_(context_->Framebuffers()) {}
    ~GLSurface() override {
        {
            // The inner block ends the scope before the check below: restoring the previous
            // context can make this window's DC current again, and the check has to see that.
            FreeingScope scope(*context_);
            offscreen_.Release();
        }
        // Nothing may stay current on a window that is about to go.
        if (wglGetCurrentDC() == hdc_) wglMakeCurrent(nullptr, nullptr);
        ReleaseDC(window_, hdc_);
    }

    bool MakeCurrent(int width, int height, bool throughGdi) override {
        width_ = width;
        height_ = height;
        ChooseTarget(throughGdi);
        // The state is set anew each time, since the context may last have served a window of
        // another size.
        glViewport(0, 0, width_, height_);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Bottom is height_ and top is 0, so y grows downwards and a unit is one pixel: in a
        // window 200 high, y = 0 is the top edge and y = 200 the bottom.
        glOrtho(0, width_, height_, 0, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glDisable(GL_SCISSOR_TEST);
        // Texture and vertex colour are multiplied, which is how FillPolygon's colour tints and
        // fades a picture.
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        return throughGdi_;
    }

    int MaxTextureSide() const override { return context_->Limits().maxSide; }

    void Clear(Rgba8 c) override {
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void FillPolygon(TImage& image, const Polygon& polygon, int blend, Rgba8 c) override {
        GLPicture* picture = Upload(image);
        // A picture without a texture is left out, and the rest of the frame is still drawn.
        if (!picture) return;
        SetBlend(blend);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, picture->Texture());
        glColor4ub(c.r, c.g, c.b, c.a);
        const TextureLayout& layout = picture->Layout();
        // The fan joins every triangle to the first vertex, which covers a convex polygon exactly:
        // 5 vertices make 3 triangles.
        glBegin(GL_TRIANGLE_FAN);
        for (int i = 0; i < polygon.count; ++i) {
            const Vertex& v = polygon.vertices[i];
            // The scales come from the layout fixed at upload, so u and v need not know the
            // texture's real dimensions.
            glTexCoord2f(v.u * layout.uScale, v.v * layout.vScale);
            glVertex2f(v.x, v.y);
        }
        glEnd();
    }

    bool Present(bool waitForRetrace) override {
        int interval = waitForRetrace ? 1 : 0;
        // The interval is passed on only when it changes.
        if (interval != swapInterval_) {
            context_->SetSwapInterval(interval);
            swapInterval_ = interval;
        }
        return SwapBuffers(hdc_) != FALSE;
    }

    bool CopyFrame(const BgraView& target) override {
        // The smaller of both sizes is copied, so neither the target's memory nor the frame is
        // overrun.
        int width = std::min(target.width, width_);
        int height = std::min(target.height, height_);
        // The frame is read from where ChooseTarget sent it: the off-screen colour attachment or
        // the window's back buffer.
        glReadBuffer(throughGdi_ ? GL_COLOR_ATTACHMENT0_EXT : GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        // OpenGL counts rows from the bottom.
        for (int y = 0; y < height; ++y) {
            // Reading row by row turns the picture over and respects the target's pitch: at a
            // height of 100, target row 0 takes OpenGL's row 99 and target row 99 takes row 0.
            glReadPixels(0, height_ - 1 - y, width, 1, GL_BGRA, GL_UNSIGNED_BYTE,
                         target.pixels + size_t(y) * target.pitch);
        }
        return true;
    }

private:
    // Frames for GDI are drawn off screen, and so are those of a window that has taken
    // another pixel format; the others, and all where the context has no frame buffer
    // objects, go to the window, which gets its pixel format only then.
    void ChooseTarget(bool throughGdi) {
        throughGdi_ = false;
        // With throughGdi set, the second test is not evaluated, so the window is not given a
        // pixel format merely by asking.
        if (throughGdi || !UsePixelFormat(hdc_, context_->Format())) {
            // The off-screen target needs a current context but not this window, so the hidden
            // window's DC serves.
            context_->MakeCurrentOwn();
            throughGdi_ = offscreen_.Bind(width_, height_);
        }
        if (throughGdi_) return;
        offscreen_.Unbind();
        if (UsePixelFormat(hdc_, context_->Format())) context_->MakeCurrent(hdc_);
    }

    // Sets both the blending and the alpha test in every branch, so that nothing carries over from
    // the fill before.
    void SetBlend(int blend) {
        if (blend == gfx::AlphaBlend) {
            glDisable(GL_ALPHA_TEST);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        } else if (blend == gfx::MaskBlend) {
            glDisable(GL_BLEND);
            glEnable(GL_ALPHA_TEST);
            // Pixels are either drawn whole or dropped, by their alpha after modulation: 128 is
            // kept and 127 is not. An opaque texel under a colour with alpha 100 is therefore
            // dropped.
            glAlphaFunc(GL_GEQUAL, 128.0f / 255.0f);
        } else {
            glDisable(GL_BLEND);
            glDisable(GL_ALPHA_TEST);
        }
    }

    GLPicture* Upload(TImage& image) {
        return UploadedPicture<GLPicture>(
            image, context_.get(), context_->Limits(),
            [&](const TextureLayout& layout) -> std::unique_ptr<GLPicture> {
                // Widening to size_t first keeps the product from overflowing int; a layout of 64
                // x 32 takes 8192 bytes.
                std::vector<uint8_t> texels(size_t(layout.width) * layout.height * 4);
                CopyTexturePixels(image.pixels, layout, texels.data(), size_t(layout.width) * 4,
                                  false);
                GLuint texture = 0;
                glGenTextures(1, &texture);
                glBindTexture(GL_TEXTURE_2D, texture);
                // The filter is fixed at upload; a later change of the flag does not alter this
                // texture.
                GLint filter = (image.flags & FilteredPicture) ? GL_LINEAR : GL_NEAREST;
                // OpenGL's default minifying filter expects mipmaps, and with only level 0
                // supplied the texture would count as incomplete.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
                // Clamping keeps linear filtering at one edge from mixing in texels of the
                // opposite edge.
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
                // OpenGL copies the texels during this call, so the vector may go when the lambda
                // returns.
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, layout.width, layout.height, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, texels.data());
                return std::make_unique<GLPicture>(context_, texture, layout);
            });
    }

    // Declared before offscreen_, which refers to the function table inside the context: members
    // are built in this order and destroyed in reverse.
    std::shared_ptr<GLContext> context_;
    HWND window_;
    HDC hdc_;
    // The frame's size, as the window surface last gave it.
    int width_ = 0, height_ = 0;
    // -1 equals neither 0 nor 1, so the first Present sets the interval.
    int swapInterval_ = -1;
    bool throughGdi_ = false;
    GLOffscreenTarget offscreen_;
};

class GLDriver : public GraphicsDriver {
public:
    explicit GLDriver(std::shared_ptr<GLContext> context) : context_(std::move(context)) {}

    SizeMeasured Measuring() const override { return SizeMeasured::WhenMadeCurrent; }

    // The size is ignored, as MakeCurrent brings it with each frame. The window's pixel format is
    // left alone here too; ChooseTarget deals with it.
    std::unique_ptr<DriverSurface> Attach(void* window, int, int) override {
        HWND hwnd = static_cast<HWND>(window);
        HDC hdc = GetDC(hwnd);
        if (!hdc) {
            GiveUpAfter("GetDC");
            return nullptr;
        }
        // The surface takes over the DC and releases it in its destructor.
        return std::make_unique<GLSurface>(context_, hwnd, hdc);
    }

private:
    std::shared_ptr<GLContext> context_;
};

}  // namespace

std::unique_ptr<GraphicsDriver> CreateOpenGLDriver() {
    auto context = std::make_shared<GLContext>();
    // On failure the shared_ptr drops its only reference, and the context's destructor clears up
    // whatever Create had made.
    if (!context->Create()) return nullptr;
    return std::make_unique<GLDriver>(std::move(context));
}

}  // namespace gfx::draw
