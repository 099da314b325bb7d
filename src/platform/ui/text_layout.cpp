/*
 * Turns tagged text into positioned lines. WalkRich tracks the open tags while ParseRichText
 * builds styled runs; Split cuts those into measured words, spaces and newlines; LayOutText then
 * feeds them to a LineBuilder, which fills the TextLayout. Spaces are held back until the next
 * word is known to fit, so a wrap swallows them. Pieces point at the styles inside the runs, so
 * the runs must stay in place until the layout is done.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "platform/ui/utf8.h"

namespace lt {

namespace {

// An empty result makes ApplyTag refuse the tag, which then shows as written. Names match in lower
// case only.
std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
        // from_chars stops at the first bad digit, so the end check is what rejects 12345g.
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits gain an opaque alpha so that both forms unpack alike: ff8000 becomes
        // ff8000ff.
        if (hex.size() == 6) value = (value << 8) | 0xFF;
        return Color{((value >> 24) & 0xFF) / 255.0f, ((value >> 16) & 0xFF) / 255.0f, ((value >> 8) & 0xFF) / 255.0f,
                     (value & 0xFF) / 255.0f};
    }
    static const struct { const char* name; Color c; } kNames[] = {
        {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}},   {"lime", {0, 1, 0}},     {"blue", {0, 0, 1}},
        {"white", {1, 1, 1}},      {"black", {0, 0, 0}},      {"yellow", {1, 1, 0}},   {"cyan", {0, 1, 1}},
        {"magenta", {1, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
        {"orange", {1, 0.65f, 0}},
    };
    for (auto& n : kNames)
        if (v == n.name) return n.c;
    return std::nullopt;
}

// The tags open at the current point. Colours and sizes are stacks because closing one restores
// the one around it; bold and italic need only a depth. Each kind is tracked apart, so tags of
// different kinds may overlap without nesting.
struct TagState {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
};

// Applies the tag `body` (between '<' and '>'); false when it is not a tag we know.
bool ApplyTag(std::string_view body, TagState& s) {
    if (body == "b") { ++s.bold; return true; }
    if (body == "i") { ++s.italic; return true; }
    // A closing tag with nothing open is refused, so it stays visible.
    if (body == "/b") { if (!s.bold) return false; --s.bold; return true; }
    if (body == "/i") { if (!s.italic) return false; --s.italic; return true; }
    if (body == "/color") { if (s.colors.empty()) return false; s.colors.pop_back(); return true; }
    if (body == "/size") { if (s.sizes.empty()) return false; s.sizes.pop_back(); return true; }
    if (body.starts_with("color=")) {
        auto c = ParseColor(body.substr(6));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (body.starts_with("size=")) {
        std::string_view n = body.substr(5);
        float size = 0;
        auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), size);
        // The number must be positive and fill the rest of the tag: 20 passes, 20px and -5 do not.
        if (ec != std::errc() || end != n.data() + n.size() || size <= 0) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}

// Hands out the plain text in order. Tags are applied to s between the calls, so the callback can
// read from s the style in force for its piece.
template <class OnText>
void WalkRich(std::string_view text, TagState& s, OnText&& onText) {
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) { onText(text.substr(i)); break; }
        if (lt > i) onText(text.substr(i, lt - i));
        std::size_t gt = text.find('>', lt + 1);
        if (gt != std::string_view::npos && ApplyTag(text.substr(lt + 1, gt - lt - 1), s)) {
            i = gt + 1;
        } else {
            // Only the '<' is given out and the scan resumes just behind it, so a valid tag after
            // a stray '<' is still found.
            onText(text.substr(lt, 1));
            i = lt + 1;
        }
    }
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) {
        runs.push_back({std::string(text), base});
        return runs;
    }
    TagState s;
    WalkRich(text, s, [&](std::string_view piece) {
        TextStyle st = base;
        if (!s.colors.empty()) st.color = s.colors.back();
        // A size tag replaces the base size; it does not scale it.
        if (!s.sizes.empty()) st.size = s.sizes.back();
        st.bold = base.bold || s.bold > 0;
        st.italic = base.italic || s.italic > 0;
        // Joins neighbours of equal style: "1 < 2" arrives as three pieces and ends as one run.
        if (!runs.empty() && runs.back().style == st) runs.back().text += piece;
        else runs.push_back({std::string(piece), st});
    });
    return runs;
}

std::string StripRichText(std::string_view text) {
    std::string out;
    TagState s;
    // Sharing the walker keeps this in step with ParseRichText on what counts as a tag.
    WalkRich(text, s, [&](std::string_view piece) { out += piece; });
    return out;
}

// ---- Line breaking ----

namespace {

struct Piece {
    enum Kind { Word, Space, Newline } kind;
    std::string text;
    const TextStyle* style;
    float width = 0;
};

// Collects one line at a time. x_ advances over everything placed, but the line's width is set
// only by MarkContent, so that must run after the last word and before Finish, or the width falls
// short.
class LineBuilder {
public:
    LineBuilder(TextLayout& out, const TextStyle& base, float spacing, FontMetrics& m)
        : out_(out), base_(base), spacing_(spacing), m_(m) {}

    bool Empty() const { return line_.runs.empty(); }
    float X() const { return x_; }

    void Place(const std::string& text, const TextStyle& style, float width) {
        if (!line_.runs.empty() && line_.runs.back().style == style) {
            line_.runs.back().text += text;
        } else {
            line_.runs.push_back({text, style, x_});
        }
        x_ += width;
        // The tallest style on the line sets its height and ascent.
        line_.height = std::max(line_.height, m_.LineHeight(style) * spacing_);
        line_.ascent = std::max(line_.ascent, m_.Ascent(style));
    }
    void MarkContent() { line_.width = x_; }

    void Finish() {
        // A blank line has no runs to measure, so it takes the base style's height.
        if (line_.runs.empty()) {
            line_.height = m_.LineHeight(base_) * spacing_;
            line_.ascent = m_.Ascent(base_);
        }
        line_.top = out_.height;
        out_.height += line_.height;
        out_.width = std::max(out_.width, line_.width);
        out_.lines.push_back(std::move(line_));
        line_ = LaidLine{};
        x_ = 0;
    }

private:
    TextLayout& out_;
    const TextStyle& base_;
    float spacing_;
    FontMetrics& m_;
    LaidLine line_;
    float x_ = 0;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs, FontMetrics& m) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        const std::string& t = run.text;
        std::size_t i = 0;
        while (i < t.size()) {
            char ch = t[i];
            if (ch == '\n') { pieces.push_back({Piece::Newline, "", &run.style}); ++i; continue; }
            // Dropping '\r' makes "\r\n" a single break.
            if (ch == '\r') { ++i; continue; }
            // A tab is laid out as one space.
            if (ch == ' ' || ch == '\t') { pieces.push_back({Piece::Space, " ", &run.style}); ++i; continue; }
            std::size_t j = t.find_first_of(" \t\r\n", i);
            if (j == std::string::npos) j = t.size();
            pieces.push_back({Piece::Word, t.substr(i, j - i), &run.style});
            i = j;
        }
    }
    for (Piece& p : pieces)
        if (p.kind != Piece::Newline) p.width = m.Width(p.text, *p.style);
    return pieces;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextStyle& base, float maxWidth, float lineSpacing,
                      FontMetrics& metrics) {
    TextLayout out;
    std::vector<Piece> pieces = Split(runs, metrics);
    LineBuilder line(out, base, lineSpacing, metrics);
    std::vector<const Piece*> spaces;  // spaces waiting for the next word

    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& p = pieces[i];
        if (p.kind == Piece::Newline) { line.Finish(); spaces.clear(); ++i; continue; }
        if (p.kind == Piece::Space) { spaces.push_back(&p); ++i; continue; }
        // A word may span several runs (a tag inside it).
        std::size_t end = i;
        // Summing the parts keeps a wrap from falling at a tag inside the word.
        float wordWidth = 0;
        while (end < pieces.size() && pieces[end].kind == Piece::Word) wordWidth += pieces[end++].width;
        float spaceWidth = 0;
        for (const Piece* s : spaces) spaceWidth += s->width;

        bool wrap = maxWidth > 0;
        // With maxWidth 100, x 60, a space of 5 and a word of 40, 105 is too wide: the line ends
        // and the space is dropped. An empty line is never ended here, so an overlong word leaves
        // no blank line above it. The 0.01 absorbs rounding.
        if (wrap && !line.Empty() && line.X() + spaceWidth + wordWidth > maxWidth + 0.01f) {
            line.Finish();
        } else {
            for (const Piece* s : spaces) line.Place(s->text, *s->style, s->width);
        }
        spaces.clear();

        for (std::size_t k = i; k < end; ++k) {
            const Piece& w = pieces[k];
            if (!wrap || line.X() + w.width <= maxWidth + 0.01f) {
                line.Place(w.text, *w.style, w.width);
                continue;
            }
            // Too long for a line of its own: break between characters.
            std::size_t n = utf8::Length(w.text);
            // Counts code points, not bytes, so a multi-byte character is not cut.
            for (std::size_t c = 0; c < n; ++c) {
                std::string ch = utf8::Substr(w.text, c, 1);
                float cw = metrics.Width(ch, *w.style);
                // At maxWidth 100 with characters 30 wide, the fourth would reach 120 and starts a
                // new line. The Empty check puts at least one character on each line, however
                // narrow the width.
                if (!line.Empty() && line.X() + cw > maxWidth + 0.01f) { line.MarkContent(); line.Finish(); }
                line.Place(ch, *w.style, cw);
            }
        }
        line.MarkContent();
        i = end;
    }
    // Empty text still yields one line, and a final '\n' adds a blank one: "a\n" gives two lines.
    if (!line.Empty() || out.lines.empty() || (!pieces.empty() && pieces.back().kind == Piece::Newline)) line.Finish();
    return out;
}

}  // namespace lt
