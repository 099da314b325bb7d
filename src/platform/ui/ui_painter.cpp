/*
 * Draws textured quads into one vertex array and hands them to GL in batches, breaking a batch
 * when the texture changes or the index range is full. A frame runs Begin, any number of Quad and
 * Text calls, then End; Begin saves the GL state that End puts back. Text turns a block into a
 * single texture, keeps it under its owner and slot, and then goes through Quad like a picture.
 * Sprite loads pictures on first request and keeps them for the painter's lifetime, while text
 * textures also go when unused.
 */
#include "platform/ui/ui_painter.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/app/game_files.h"
#include "platform/loop/log.h"
#include "platform/render/bitmap.h"
#include "platform/render/gl_program.h"
#include "platform/ui/font_cache.h"


namespace lt {

namespace {

// Four vertices a quad gives 65536 vertices, so the highest index is 65535, the last one an
// unsigned short can hold.
constexpr std::size_t kMaxQuads = 16384;  // 16-bit indices

// Positions arrive in screen pixels; dividing by uScreen and stretching to -1..1 gives clip space.
// On a 1000 pixel wide screen, x = 250 becomes -0.5.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// Clamps before scaling, so colours beyond 0..1 cannot wrap round in the cast; 0.5 gives 128.
unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Saved around the UI pass, so the 3D renderer finds its state as it left it.
struct GlState {
    GLboolean depth, cull, blend, scissor, depthMask;
    GLint program, vao, buffer, texture, active, viewport[4];
    void Save() {
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        blend = glIsEnabled(GL_BLEND);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
        // The 2D texture binding belongs to a unit, so the caller's active unit is recorded first
        // and unit 0, the one the painter uses, is then queried.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    void Restore() const {
        auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_DEPTH_TEST, depth);
        set(GL_CULL_FACE, cull);
        set(GL_BLEND, blend);
        set(GL_SCISSOR_TEST, scissor);
        glDepthMask(depthMask);
        glUseProgram(static_cast<GLuint>(program));
        glBindVertexArray(static_cast<GLuint>(vao));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));
        // Must come before the active unit is put back: this binding was read from unit 0, which
        // has stayed active since Save.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(active));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
};
// One copy for the whole file, filled by Begin and read by End, so UI passes must not nest.
GlState saved;

}  // namespace

UiPainter::UiPainter(FontCache& fonts, Log* diag) : fonts_(fonts), diag_(diag) {
    CreateGl();
}

UiPainter::~UiPainter() {
    if (!SDL_GL_GetCurrentContext()) {  // the context went first: nothing to free
        (void)program_.release();
        return;
    }
    DropTexts();
    for (auto& [path, t] : sprites_) Free(t);
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void UiPainter::CreateGl() {
    program_ = std::make_unique<GlProgram>("UI", kVertexShader, kFragmentShader);
    uScreen_ = program_->Uniform("uScreen");
    uTex_ = program_->Uniform("uTex");

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The pointer calls record the buffer bound at this moment in the vertex array, so vbo_ has to
    // be bound before them.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    // GL_TRUE scales the colour bytes 0..255 to 0..1 for the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
    // The index pattern never changes, so it is built once for the largest batch. Quad 1 gets 4,
    // 5, 6 and 4, 6, 7: two triangles sharing the diagonal.
    std::vector<unsigned short> indices(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        auto b = static_cast<unsigned short>(q * 4);
        unsigned short quad[6] = {b, static_cast<unsigned short>(b + 1), static_cast<unsigned short>(b + 2),
                                  b, static_cast<unsigned short>(b + 2), static_cast<unsigned short>(b + 3)};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned short)), indices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is part of the vertex array; unbinding the array here keeps later
    // index buffer binds out of it.
    glBindVertexArray(0);

    // A single white texel lets plain coloured quads use the same shader, since multiplying by 1
    // leaves the vertex colour.
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Upload(white, 1, 1).id;
}

// Leaves the new texture bound on the active unit. Flush binds its own texture before drawing, so
// an upload in the middle of a frame does not disturb the batch.
UiPainter::Texture UiPainter::Upload(const unsigned char* rgba, int w, int h) {
    Texture t{0, w, h};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter expects mipmaps, and none are made; without this the texture
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

void UiPainter::Free(Texture& t) {
    if (t.id) glDeleteTextures(1, &t.id);
    // Clears the id too, so a second Free of the same texture does nothing.
    t = {};
}

void UiPainter::Begin(int screenWidth, int screenHeight) {
    ++frame_;
    // At least 1, because the vertex shader divides by the screen size.
    screenW_ = std::max(1, screenWidth);
    screenH_ = std::max(1, screenHeight);
    saved.Save();
    glViewport(0, 0, screenW_, screenH_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up properly: 0.5 drawn over an opaque 1
    // gives 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_->Use();
    glUniform2f(uScreen_, static_cast<float>(screenW_), static_cast<float>(screenH_));
    glUniform1i(uTex_, 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    vertices_.clear();
    batchTexture_ = white_;
}

void UiPainter::Quad(const Affine2& m, RectF r, RectF uv, Color color, unsigned texture) {
    if (color.a <= 0) return;
    unsigned tex = texture ? texture : white_;
    // Drawing order is kept by flushing on each texture change instead of sorting, so alternating
    // textures cost a draw call each.
    if (tex != batchTexture_ || vertices_.size() >= kMaxQuads * 4) {
        Flush();
        batchTexture_ = tex;
    }
    unsigned char c[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // Texture rows run top-down, so t = 1 - v.
    auto put = [&](float x, float y, float u, float v) {
        Vec2 p = m.Apply({x, y});
        vertices_.push_back({p.x, p.y, u, 1 - v, c[0], c[1], c[2], c[3]});
    };
    // Corners go round from lower left through lower right and upper right to upper left, the
    // order the index pattern in CreateGl relies on.
    put(r.x, r.y, uv.x, uv.y);
    put(r.XMax(), r.y, uv.XMax(), uv.y);
    put(r.XMax(), r.YMax(), uv.XMax(), uv.YMax());
    put(r.x, r.YMax(), uv.x, uv.YMax());
}

// Relies on the vertex array, buffer and program that Begin bound.
void UiPainter::Flush() {
    if (vertices_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    // Six indices for every four vertices: 3 quads are 12 vertices and 18 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    CountDraw();
    vertices_.clear();
}

void UiPainter::End() {
    // The last batch must be drawn while the painter's state is still bound, hence before Restore.
    Flush();
    glBindVertexArray(0);
    saved.Restore();
    Collect();
}

void UiPainter::Collect() {
    // Texts not drawn for two seconds give their textures back.
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Age is counted in Begin calls: a text last used in frame 10 is kept in frame 130 and
        // freed in frame 131.
        if (frame_ - it->second.lastUsed > 120) {
            Free(it->second.tex);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Call it outside Begin and End, since waiting quads may still name one of these textures.
void UiPainter::DropTexts() {
    for (auto& [key, t] : texts_) Free(t.tex);
    texts_.clear();
}

const UiPainter::Texture* UiPainter::Sprite(const std::string& path, const std::string& user) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return &it->second;
    if (missing_.count(path)) return nullptr;
    std::string error;
    Bitmap image = ReadImageFile(AssetPath(path), &error);
    if (image.Empty()) {
        // Remembered by path, so a missing picture is neither read nor reported again on later
        // frames.
        missing_[path] = true;
        if (diag_) diag_->Line("UI: Image on \"" + user + "\": " + error);
        return nullptr;
    }
    // Map entries do not move when others are added, so the returned pointer outlives later Sprite
    // calls.
    return &(sprites_[path] = Upload(image.rgba.data(), image.width, image.height));
}

// ---- Text ----

namespace {

// Holds what shapes the pixels. Size and wrap width are in screen pixels, so a resized screen
// rebuilds the text; without wrapping the width counts as 0 and a changed rectangle does not. The
// colour passed to Text is left out because it is applied through the vertices.
std::string TextKey(const TextBlock& b, float scale, float rectWidth) {
    std::string k = b.text;
    k += '\x1f' + std::to_string(b.base.size * scale) + '/' + std::to_string(b.wrap ? rectWidth * scale : 0) + '/' +
         std::to_string(static_cast<int>(b.align)) + '/' + (b.rich ? "r" : "p") + (b.base.bold ? "b" : "") +
         (b.base.italic ? "i" : "") + '/' + std::to_string(b.lineSpacing) + '/' + std::to_string(b.base.color.r) + ',' +
         std::to_string(b.base.color.g) + ',' + std::to_string(b.base.color.b) + ',' + std::to_string(b.base.color.a);
    return k;
}

// Straight-alpha "over" of a run's pixels onto the block.
void Composite(std::vector<unsigned char>& dst, int dw, int dh, const SDL_Surface* src, int ox, int oy) {
    const auto* base = static_cast<const unsigned char*>(src->pixels);
    for (int y = 0; y < src->h; ++y) {
        int dy = oy + y;
        if (dy < 0 || dy >= dh) continue;
        // Steps by pitch, as surface rows may be longer than width times 4.
        const unsigned char* row = base + static_cast<std::ptrdiff_t>(y) * src->pitch;
        for (int x = 0; x < src->w; ++x) {
            int dx = ox + x;
            if (dx < 0 || dx >= dw) continue;
            const unsigned char* s = row + x * 4;
            // Besides saving work, this keeps oa above 0 for the division below.
            if (s[3] == 0) continue;
            unsigned char* d = &dst[(static_cast<std::size_t>(dy) * static_cast<std::size_t>(dw) + static_cast<std::size_t>(dx)) * 4];
            float sa = s[3] / 255.0f, da = d[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            // Colours are weighted by alpha and divided by the result's alpha. With both alphas
            // 0.5, white over black has oa = 0.75 and comes out as 0.5 * 255 / 0.75 = 170.
            for (int k = 0; k < 3; ++k) d[k] = static_cast<unsigned char>(std::lround((s[k] * sa + d[k] * da * (1 - sa)) / oa));
            d[3] = static_cast<unsigned char>(std::lround(oa * 255));
        }
    }
}

}  // namespace

void UiPainter::Text(const void* owner, int slot, const TextBlock& block, const Placement& placement, Color color) {
    float scale = placement.toScreen.Scale();
    if (block.text.empty() || scale <= 1e-4f || color.a <= 0) return;
    const RectF& rect = placement.rect;
    // A new object at a former owner's address may find the old entry; the key comparison then
    // rebuilds it if the text differs.
    CachedText& e = texts_[{owner, slot}];
    e.lastUsed = frame_;
    std::string key = TextKey(block, scale, rect.w);
    if (e.key != key) {
        Free(e.tex);
        e.key = key;
        TextStyle base = block.base;
        base.size *= scale;
        // Parsed in canvas units and scaled afterwards, so every run's size ends up in pixels,
        // whichever style it came from.
        std::vector<TextRun> runs = ParseRichText(block.text, block.base, block.rich);
        for (TextRun& r : runs) r.style.size *= scale;
        // 0 stands for no wrapping, so a wrapped block in a zero-width rectangle gets a tiny width
        // instead.
        float maxW = block.wrap ? std::max(rect.w * scale, 1e-3f) : 0;
        TextLayout layout = LayOutText(runs, base, maxW, block.lineSpacing, fonts_);
        // Spare columns on both sides for glyphs that reach past their layout width, which
        // Composite would cut off. A 20 pixel font gets 5 + 1 = 6.
        e.pad = std::ceil(base.size * 0.25f) + 1;
        int w = static_cast<int>(std::ceil(layout.width + 2 * e.pad));
        int h = static_cast<int>(std::ceil(layout.height)) + 1;
        e.blockW = layout.width;
        e.blockH = layout.height;
        std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
        int column = AlignColumn(block.align);
        for (const LaidLine& line : layout.lines) {
            float lx = e.pad + layout.LineX(line, layout.width, column);
            for (const LaidRun& run : line.runs) {
                SDL_Surface* s = fonts_.Render(run.text, run.style);
                if (!s) continue;
                int ox = static_cast<int>(std::lround(lx + run.x));
                // Puts runs of different sizes on one baseline: with a line ascent of 30, a run
                // whose ascent is 18 starts 12 pixels below the line's top.
                int oy = static_cast<int>(std::lround(line.top + line.ascent - fonts_.Ascent(run.style)));
                Composite(pixels, w, h, s, ox, oy);
                SDL_FreeSurface(s);
            }
        }
        e.tex = Upload(pixels.data(), w, h);
    }
    if (!e.tex.id) return;

    // The layout is in pixels and the rectangle in element units; at scale 2, a 100 pixel block is
    // 50 units wide.
    float inv = 1 / scale;
    float bw = e.blockW * inv, bh = e.blockH * inv;
    int column = AlignColumn(block.align), row = AlignRow(block.align);
    // For a rectangle at x = 10, 100 wide, and a block of 40, the left edge is 10, 40 or 70 for
    // columns 0, 1 and 2.
    float left = column == 0 ? rect.x : column == 1 ? rect.Center().x - bw * 0.5f : rect.XMax() - bw;
    float top = row == 0 ? rect.YMax() : row == 1 ? rect.Center().y + bh * 0.5f : rect.y + bh;
    // Hangs the texture from the block's top, since y grows upwards, and moves it left by the
    // padding so the letters, not the padding, meet the edge.
    RectF quad{left - e.pad * inv, top - static_cast<float>(e.tex.height) * inv, static_cast<float>(e.tex.width) * inv,
               static_cast<float>(e.tex.height) * inv};
    Affine2 m = placement.toScreen;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        // Unrotated: put the texture's pixels on the screen's, for crisp letters.
        Vec2 corner = m.Apply({quad.x, quad.YMax()});
        // The shift multiplies from the left, so it acts in pixels after the map: a corner at
        // (10.3, 50.6) lands on (10, 51).
        m = Affine2::Translate({std::round(corner.x) - corner.x, std::round(corner.y) - corner.y}) * m;
    }
    Quad(m, quad, {0, 0, 1, 1}, color, e.tex.id);
}

}  // namespace lt
