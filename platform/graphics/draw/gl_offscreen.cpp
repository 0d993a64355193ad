/*
 * Loads the frame buffer object functions and keeps one colour-only render target with them. Bind
 * creates the target when needed and directs drawing into it, Unbind directs drawing back to the
 * window, and Release deletes it. All of them act on whichever context is current.
 */
#include "graphics/draw/gl_offscreen.h"

namespace gfx::draw {

namespace {

template <class F>
bool Find(F& function, const char* name) {
    function = reinterpret_cast<F>(reinterpret_cast<void*>(wglGetProcAddress(name)));
    return function != nullptr;
}

}  // namespace

bool GLFramebufferFunctions::Load() {
    return Find(genFramebuffers, "glGenFramebuffersEXT") &&
           Find(deleteFramebuffers, "glDeleteFramebuffersEXT") &&
           Find(bindFramebuffer, "glBindFramebufferEXT") &&
           Find(genRenderbuffers, "glGenRenderbuffersEXT") &&
           Find(deleteRenderbuffers, "glDeleteRenderbuffersEXT") &&
           Find(bindRenderbuffer, "glBindRenderbufferEXT") &&
           Find(renderbufferStorage, "glRenderbufferStorageEXT") &&
           Find(framebufferRenderbuffer, "glFramebufferRenderbufferEXT") &&
           Find(checkFramebufferStatus, "glCheckFramebufferStatusEXT");
}

bool GLOffscreenTarget::Bind(int width, int height) {
    // One pointer stands for the whole table here, so a table that loaded only in part must be
    // emptied before it is used.
    if (!gl_.genFramebuffers || width <= 0 || height <= 0) return false;
    if (framebuffer_ && (width != width_ || height != height_)) Release();
    if (!framebuffer_) {
        gl_.genFramebuffers(1, &framebuffer_);
        gl_.genRenderbuffers(1, &renderbuffer_);
        gl_.bindRenderbuffer(GL_RENDERBUFFER_EXT, renderbuffer_);
        gl_.renderbufferStorage(GL_RENDERBUFFER_EXT, GL_RGBA8, width, height);
        gl_.bindFramebuffer(GL_FRAMEBUFFER_EXT, framebuffer_);
        gl_.framebufferRenderbuffer(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT,
                                    GL_RENDERBUFFER_EXT, renderbuffer_);
        width_ = width;
        height_ = height;
    }
    // A target that is reused skips the block above, so it is bound here in either case.
    gl_.bindFramebuffer(GL_FRAMEBUFFER_EXT, framebuffer_);
    if (gl_.checkFramebufferStatus(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT) return true;
    // Drawing returns to the window before the incomplete target is deleted; the zeroed names make
    // the next Bind start afresh.
    Unbind();
    Release();
    return false;
}

void GLOffscreenTarget::Unbind() {
    if (gl_.bindFramebuffer) gl_.bindFramebuffer(GL_FRAMEBUFFER_EXT, 0);
}

void GLOffscreenTarget::Release() {
    if (framebuffer_) gl_.deleteFramebuffers(1, &framebuffer_);
    if (renderbuffer_) gl_.deleteRenderbuffers(1, &renderbuffer_);
    framebuffer_ = renderbuffer_ = 0;
    width_ = height_ = 0;
}

}  // namespace gfx::draw
