#pragma once
// Text as laid-out lines: rich-text tags turned into styled runs, then runs broken into
// lines at '\n' and, when wrapping, at spaces to fit the width (a word longer than the
// whole width is broken between characters). Sizes are in the units the metrics use:
// pixels when rasterising, canvas units for layout queries.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace lt {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
inline int AlignColumn(TextAlign a) { return static_cast<int>(a) % 3; }  // 0 left, 1 centre, 2 right
inline int AlignRow(TextAlign a) { return static_cast<int>(a) / 3; }     // 0 upper, 1 middle, 2 lower

struct TextStyle {
    Color color{1, 1, 1, 1};
    float size = 14;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;
};

// Splits rich text into runs. Understood tags: <b>, <i>, <size=N>, <color=#rrggbb>,
// <color=#rrggbbaa>, <color=name> (red, green, blue, white, black, yellow, cyan, magenta,
// grey/gray, orange) and their closing tags; anything else stays as written. Without
// `rich` the whole text is one run.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich);
// The text with the tags ParseRichText understands removed.
std::string StripRichText(std::string_view text);

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Width(std::string_view utf8, const TextStyle& style) = 0;
    virtual float LineHeight(const TextStyle& style) = 0;  // baseline to baseline
    virtual float Ascent(const TextStyle& style) = 0;
};

struct LaidRun {
    std::string text;
    TextStyle style;
    float x = 0;  // from the line's left edge
};
struct LaidLine {
    std::vector<LaidRun> runs;
    float width = 0;   // without trailing spaces
    float height = 0;  // line advance (line spacing applied)
    float ascent = 0;
    float top = 0;     // from the block's top edge, growing downwards
};
struct TextLayout {
    std::vector<LaidLine> lines;
    float width = 0, height = 0;
    // Each line's left edge inside a block `blockWidth` wide, for the alignment column.
    float LineX(const LaidLine& line, float blockWidth, int column) const {
        return column == 0 ? 0 : column == 1 ? (blockWidth - line.width) * 0.5f : blockWidth - line.width;
    }
};

// maxWidth <= 0: no wrapping.
TextLayout LayOutText(const std::vector<TextRun>& runs, const TextStyle& base, float maxWidth, float lineSpacing,
                      FontMetrics& metrics);

}  // namespace lt
