#include "platform/render/frame_target.h"

#include <algorithm>

#include "platform/render/gl_program.h"

namespace lt {

namespace {
GLuint Renderbuffer(GLenum format, int samples, int w, int h) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, w, h);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, w, h);
    return rb;
}
void CheckComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw RenderError(std::string("offscreen ") + what + " framebuffer incomplete (status " + std::to_string(status) + ")");
}
}  // namespace

void FrameTarget::Release() {
    GLuint fbos[2] = {drawFbo_, resolveFbo_};
    GLuint rbs[3] = {colour_, depth_, resolveColour_};
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    drawFbo_ = resolveFbo_ = colour_ = depth_ = resolveColour_ = 0;
}

void FrameTarget::Prepare(int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_ && samples == samples_ && drawFbo_) return;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    colour_ = Renderbuffer(GL_RGBA8, samples, width, height);
    depth_ = Renderbuffer(GL_DEPTH_COMPONENT24, samples, width, height);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    CheckComplete("scene");
    if (samples > 0) {
        resolveColour_ = Renderbuffer(GL_RGBA8, 0, width, height);
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColour_);
        CheckComplete("resolve");
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_); }

void FrameTarget::BlitToScreen(int screenWidth, int screenHeight) const {
    GLuint source = drawFbo_;
    if (resolveFbo_) {
        // A multisampled picture can only be copied at its own size, so resolve first.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    bool sameSize = width_ == screenWidth && height_ == screenHeight;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace lt
