#pragma once
// The offscreen picture the 3D scene is drawn into, at the quality level's render scale
// and multisampling, then scaled onto the window.
#include <GLES3/gl3.h>

#include <memory>

#include "platform/render/gl_program.h"

namespace lt {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget() { Release(); }
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Makes the buffers fit; cheap when nothing changed. `samples` is held to what GL offers.
    void Prepare(int width, int height, int samples);
    void Bind() const;
    // Resolves the samples and stretches the picture over the whole window (framebuffer 0).
    void BlitToScreen(int screenWidth, int screenHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Samples() const { return samples_; }

private:
    void Release();
    int width_ = 0, height_ = 0, samples_ = -1;
    GLuint drawFbo_ = 0, colour_ = 0, depth_ = 0;  // colour_: a texture without multisampling
    GLuint resolveFbo_ = 0, resolveColour_ = 0;    // only with multisampling; a texture
    // Draws the picture over the window. The stretch is a quad of our own rather than
    // glBlitFramebuffer, whose drawing programs a software GL compiles afresh at every
    // start; ours keeps in its shader cache.
    std::unique_ptr<GlProgram> stretch_;
    GLint stretchPicture_ = -1;
};

}  // namespace lt
