/*
 * Finds the DejaVu font files, opens them on demand, and measures or rasterises text with them.
 * Open() runs its search once, on the first call that needs it, and its outcome holds for the
 * object's life. The measuring calls and Render() get their font through Font(), which keeps each
 * opened one in fonts_. Without a font, measuring goes on with estimates while Render() throws.
 */
#include "platform/ui/font_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/app/game_files.h"
#include "platform/loop/log.h"

namespace lt {

namespace {
const char* const kFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};
// Bold adds 1 and italic adds 2, so bold italic gives 3. The order of kFiles and paths_ must match
// this.
int StyleIndex(const TextStyle& s) { return (s.bold ? 1 : 0) + (s.italic ? 2 : 0); }
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }
}  // namespace

FontCache::FontCache(Log* diag) : diag_(diag) {}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit() shuts the library down.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (opened_ && available_) TTF_Quit();
}

void FontCache::Open() {
    if (opened_) return;
    // Set before the search, so a failed one is not repeated on every measurement.
    opened_ = true;
    namespace fs = std::filesystem;
    std::string dirs[2] = {AssetPath("fonts/"), kSystemFontDir};
    for (const std::string& dir : dirs) {
        // A directory counts only if it holds the regular face, because that face stands in for
        // any missing style. The first such directory wins, and the two are never mixed.
        if (dir.empty() || !fs::exists(dir + kFiles[0])) continue;
        for (int i = 0; i < 4; ++i) paths_[i] = fs::exists(dir + kFiles[i]) ? dir + kFiles[i] : dir + kFiles[0];
        regularPath_ = paths_[0];
        break;
    }
    if (regularPath_.empty()) {
        // Nothing was found, but the path is still filled in so that messages can name the
        // expected file.
        regularPath_ = std::string(kSystemFontDir) + kFiles[0];
        return;
    }
    if (TTF_Init() != 0) {
        if (diag_) diag_->Line(std::string("UI: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    available_ = true;
}

bool FontCache::Available() {
    Open();
    return available_;
}

_TTF_Font* FontCache::Font(const TextStyle& style) {
    if (!Available()) {
        if (!reported_ && diag_)
            diag_->Line("UI: font " + regularPath_ + " is missing (package fonts-dejavu-core); text is measured roughly");
        reported_ = true;
        return nullptr;
    }
    // Sizes that round to the same pixel size share one font: 11.8 and 12.3 both use 12.
    auto key = std::make_tuple(PixelSize(style.size), StyleIndex(style));
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path = paths_[StyleIndex(style)];
    TTF_Font* f = TTF_OpenFont(path.c_str(), std::get<0>(key));
    if (!f) throw std::runtime_error("UI: cannot open font " + path + ": " + TTF_GetError());
    fonts_[key] = f;
    return f;
}

float FontCache::Width(std::string_view utf8, const TextStyle& style) {
    TTF_Font* f = Font(style);
    std::string s(utf8);
    // Counts code points by skipping UTF-8 continuation bytes: "é" has two bytes but counts once,
    // giving 12 at size 20.
    if (!f) return 0.6f * style.size * static_cast<float>(s.size() ? std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }) : 0);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    // Measured at the rounded pixel size; scaled back when the size is fractional.
    return static_cast<float>(w) * style.size / static_cast<float>(PixelSize(style.size));
}

float FontCache::LineHeight(const TextStyle& style) {
    TTF_Font* f = Font(style);
    if (!f) return 1.17f * style.size;
    return static_cast<float>(TTF_FontLineSkip(f)) * style.size / static_cast<float>(PixelSize(style.size));
}

float FontCache::Ascent(const TextStyle& style) {
    TTF_Font* f = Font(style);
    if (!f) return 0.93f * style.size;
    return static_cast<float>(TTF_FontAscent(f)) * style.size / static_cast<float>(PixelSize(style.size));
}

SDL_Surface* FontCache::Render(std::string_view utf8, const TextStyle& style) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = Font(style);
    if (!f) throw std::runtime_error("UI: cannot draw text: font " + regularPath_ + " is missing (install fonts-dejavu-core)");
    auto c8 = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    SDL_Color color{c8(style.color.r), c8(style.color.g), c8(style.color.b), c8(style.color.a)};
    std::string s(utf8);
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, s.c_str(), color);
    if (!raw) return nullptr;
    // RGBA32 fixes the byte order as R, G, B, A on any machine. If the conversion fails, the
    // result is null and the raw surface is still freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

}  // namespace lt
