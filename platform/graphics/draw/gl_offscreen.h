// An OpenGL frame buffer object to draw a frame into when it is not drawn into the canvas
// (presenting through GDI): the driver's own window is never shown, and an unshown window
// owns no pixels to draw on.
#pragma once

#include <windows.h>
#include <GL/gl.h>
#include <GL/glext.h>

namespace gfx::draw {

// The frame buffer object functions of GL_EXT_framebuffer_object, where the context has them.
struct GLFramebufferFunctions {
    PFNGLGENFRAMEBUFFERSEXTPROC genFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSEXTPROC deleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFEREXTPROC bindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSEXTPROC genRenderbuffers = nullptr;
    PFNGLDELETERENDERBUFFERSEXTPROC deleteRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFEREXTPROC bindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEEXTPROC renderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC framebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC checkFramebufferStatus = nullptr;

    // Looks them up in the current context; false when any is missing.
    bool Load();
};

class GLOffscreenTarget {
public:
    explicit GLOffscreenTarget(const GLFramebufferFunctions& gl) : gl_(gl) {}
    GLOffscreenTarget(const GLOffscreenTarget&) = delete;
    GLOffscreenTarget& operator=(const GLOffscreenTarget&) = delete;
    // Its owner releases it first, with the context current.
    ~GLOffscreenTarget() = default;

    // Draws from now on into a target of width x height, made anew when the size changes;
    // false when it cannot be made.
    bool Bind(int width, int height);
    // Draws into the current window again.
    void Unbind();
    // Frees the target; the context that made it must be current.
    void Release();

private:

    const GLFramebufferFunctions& gl_;
    GLuint framebuffer_ = 0, renderbuffer_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace gfx::draw
