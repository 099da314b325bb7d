#pragma once
// DejaVu Sans through SDL2_ttf, opened once per pixel size and style. It measures text
// headless as well; only rasterising needs a window. When the font file is missing,
// measuring falls back to an even width per character (reported once) and rasterising
// throws an error naming the file and the package that brings it.
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/ui/text_layout.h"

struct _TTF_Font;
struct SDL_Surface;

namespace lt {

class Log;

class FontCache final : public FontMetrics {
public:
    // Looks for fonts/DejaVuSans*.ttf under assets/ first, then in the system's fonts.
    explicit FontCache(Log* diag = nullptr);
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool Available();
    const std::string& RegularPath() { Open(); return regularPath_; }

    float Width(std::string_view utf8, const TextStyle& style) override;
    float LineHeight(const TextStyle& style) override;
    float Ascent(const TextStyle& style) override;

    // A run in its colour as an RGBA surface (owned by the caller); null for empty text.
    SDL_Surface* Render(std::string_view utf8, const TextStyle& style);

private:
    void Open();
    _TTF_Font* Font(const TextStyle& style);

    Log* diag_;
    bool opened_ = false, available_ = false, reported_ = false;
    std::string regularPath_;
    std::string paths_[4];  // regular, bold, italic, bold italic
    std::map<std::tuple<int, int>, _TTF_Font*> fonts_;
};

// Where the system's DejaVu Sans lives (fonts-dejavu-core).
inline constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu/";

}  // namespace lt
