#pragma once
// Draws the UI over the 3D frame: textured quads batched into one vertex stream with a
// GLSL ES 3.00 shader, alpha blended, in the order they are given (later over earlier).
// Sprites are pictures under assets/; texts are rasterised with SDL2_ttf
// into one texture per text, kept while the text stays the same and dropped when it has
// not been drawn for a while. Needs a current GL context; the UI system only makes one
// when there is a window.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/rect.h"
#include "platform/ui/text_layout.h"

namespace lt {

class FontCache;
class GlProgram;
class Log;

struct TextBlock {
    std::string text;
    TextStyle base;  // size in canvas units; colour of runs without a colour tag
    TextAlign align = TextAlign::UpperLeft;
    bool rich = true;
    bool wrap = true;
    float lineSpacing = 1;
};

class UiPainter {
public:
    UiPainter(FontCache& fonts, Log* diag);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    struct Texture {
        unsigned id = 0;
        int width = 0, height = 0;
    };

    void Begin(int screenWidth, int screenHeight);
    // `rect` in the units `toScreen` maps; `uv` with v growing upwards (0 = the picture's
    // bottom row). Texture 0 is plain white.
    void Quad(const Affine2& toScreen, RectF rect, RectF uv, Color color, unsigned texture);
    // A text block aligned in `placement.rect`. `owner` and `slot` name the cached texture.
    void Text(const void* owner, int slot, const TextBlock& block, const Placement& placement, Color color);
    void End();

    // The sprite at `path` under assets/; null (reported once, naming `user`) when missing.
    const Texture* Sprite(const std::string& path, const std::string& user);
    // Frees every text texture (level change).
    void DropTexts();

private:
    struct Vertex {
        float x, y, u, v;
        unsigned char r, g, b, a;
    };
    struct CachedText {
        std::string key;
        Texture tex;
        float blockW = 0, blockH = 0;  // in pixels, as laid out
        float pad = 0;
        long long lastUsed = 0;
    };
    void Flush();
    void CreateGl();
    void Collect();
    Texture Upload(const unsigned char* rgba, int w, int h);
    void Free(Texture& t);

    FontCache& fonts_;
    Log* diag_;
    std::unique_ptr<GlProgram> program_;
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    int uScreen_ = -1, uTex_ = -1;
    int screenW_ = 1, screenH_ = 1;
    std::vector<Vertex> vertices_;
    unsigned batchTexture_ = 0;
    std::map<std::string, Texture> sprites_;
    std::map<std::string, bool> missing_;
    std::map<std::pair<const void*, int>, CachedText> texts_;
    long long frame_ = 0;
};

}  // namespace lt
