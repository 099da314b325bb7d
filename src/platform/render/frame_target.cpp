/*
 * Owns the offscreen buffers for the 3D picture and draws that picture onto the window. Prepare
 * comes first and rebuilds the buffers when the size or sample count changes, Bind directs drawing
 * into them, and BlitToScreen stretches the result over the window with a shader. With
 * multisampling the scene goes into a renderbuffer that is resolved into a texture; without it the
 * scene goes straight into a texture. A GL context must be current for these calls and for the
 * destructor.
 */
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
// The storage is immutable, so a new size needs a new texture. Clamping keeps linear filtering at
// the borders from mixing in the opposite edge.
GLuint Picture(int w, int h) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, w, h);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

// One triangle that covers the whole window; the picture's corners land on the window's.
const char* const kStretchVertex = R"(#version 300 es
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    vUv = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";
// Alpha is written as 1, so the alpha the scene left behind does not reach the window.
const char* const kStretchFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";

// Looks at whichever framebuffer is bound, so it has to run after the attachments and before
// another bind.
void CheckComplete(const char* what) {
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw RenderError(std::string("offscreen ") + what + " framebuffer incomplete (status " + std::to_string(status) + ")");
}
}  // namespace

// colour_ names a renderbuffer or a texture depending on samples_, so this must run before Prepare
// stores the new count. GL ignores the name 0, which lets it run on a target that was never
// prepared.
void FrameTarget::Release() {
    GLuint fbos[2] = {drawFbo_, resolveFbo_};
    glDeleteFramebuffers(2, fbos);
    if (samples_ > 0) {
        glDeleteRenderbuffers(1, &colour_);
        glDeleteTextures(1, &resolveColour_);
    } else {
        glDeleteTextures(1, &colour_);
    }
    glDeleteRenderbuffers(1, &depth_);
    drawFbo_ = resolveFbo_ = colour_ = depth_ = resolveColour_ = 0;
}

void FrameTarget::Prepare(int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Clamping comes before the comparison: where GL offers 4, a request for 8 matches the stored
    // 4 and does not rebuild the buffers on each call.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_ && samples == samples_ && drawFbo_) return;
    Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    colour_ = samples > 0 ? Renderbuffer(GL_RGBA8, samples, width, height) : Picture(width, height);
    // Depth needs the same sample count as colour, or the framebuffer is incomplete.
    depth_ = Renderbuffer(GL_DEPTH_COMPONENT24, samples, width, height);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    if (samples > 0) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    else glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    CheckComplete("scene");
    if (samples > 0) {
        resolveColour_ = Picture(width, height);
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColour_, 0);
        CheckComplete("resolve");
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_); }

void FrameTarget::BlitToScreen(int screenWidth, int screenHeight) {
    GLuint picture = colour_;
    if (resolveFbo_) {
        // A multisampled picture can only be copied at its own size, so resolve first.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        picture = resolveColour_;
    }
    // Built at the first blit and kept across resizes, since Release leaves it alone.
    if (!stretch_) {
        stretch_ = std::make_unique<GlProgram>("stretch", kStretchVertex, kStretchFragment);
        stretchPicture_ = stretch_->Uniform("uPicture");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screenWidth, screenHeight);
    // State left by the scene could hide or blend the triangle. These switches stay off
    // afterwards, so a later pass that needs one must turn it on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    stretch_->Use();
    glUniform1i(stretchPicture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(0);
    // The vertex shader reads no buffers: ids 0, 1 and 2 give the clip corners (-1, -1), (3, -1)
    // and (-1, 3), a triangle whose overhang is clipped.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw();
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace lt
