/*
 * Checks text handling from the bytes up: counting UTF-8 characters, splitting markup into styled
 * runs, laying runs out in lines, and a Text component measured with a real font. The layout tests
 * feed ParseRichText's runs to LayOutText together with metrics of fixed character widths, so the
 * expected numbers come from counting. The component test builds its label through UiFixture and
 * starts the scene before measuring.
 */
#include <filesystem>

#include "platform/ui/font_cache.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/utf8.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

TEST(Utf8, CountsCharactersNotBytes) {
    // Eight Cyrillic letters of two bytes and two spaces of one byte: 18 bytes, 10 characters.
    const std::string s = "Ёлка и ель";
    EXPECT_EQ(s.size(), 18u);
    EXPECT_EQ(utf8::Length(s), 10u);
    EXPECT_EQ(utf8::Substr(s, 2, 2), "ка");
    EXPECT_EQ(utf8::Substr(s, 7), "ель");
    EXPECT_EQ(utf8::Decode("ё€")[1], U'€');
    std::string t = "да";
    utf8::PopBack(t);
    EXPECT_EQ(t, "д");
    EXPECT_EQ(utf8::Length("\xff" "a"), 2u);  // a broken byte counts once
}

TEST(RichText, SplitsTagsIntoStyledRuns) {
    TextStyle base;
    base.color = {1, 1, 1, 1};
    base.size = 20;
    auto runs = ParseRichText("Жми <color=#ff0000>красную</color> <b><size=30>кнопку</size></b> <i>", base, true);
    // The space between the two tagged words makes a run of its own (index 2), and the tag left
    // open at the end adds no empty one.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "Жми ");
    EXPECT_EQ(runs[1].text, "красную");
    EXPECT_EQ(runs[1].style.color, Color(1, 0, 0, 1));
    EXPECT_EQ(runs[3].text, "кнопку");
    EXPECT_TRUE(runs[3].style.bold);
    EXPECT_EQ(runs[3].style.size, 30);
    EXPECT_EQ(runs[4].text, " ");  // an open <i> with nothing after it
    // Named colours, and tags that are not ours stay as written.
    EXPECT_EQ(ParseRichText("<color=yellow>!</color>", base, true)[0].style.color, Color(1, 1, 0, 1));
    EXPECT_EQ(StripRichText("a<u>b</b>c<size=x>"), "a<u>b</b>c<size=x>");
    EXPECT_EQ(StripRichText("<b>5</b> <color=#00ff0080>HP</color>"), "5 HP");
    EXPECT_EQ(ParseRichText("<b>plain</b>", base, false)[0].text, "<b>plain</b>");
}

// Every character 10 wide (20 at size 20), lines 20 high: layout by counting.
struct EvenMetrics final : FontMetrics {
    // Counts characters rather than bytes, so Cyrillic is as wide as Latin.
    float Width(std::string_view s, const TextStyle& st) override { return float(utf8::Length(s)) * st.size * 0.5f; }
    float LineHeight(const TextStyle& st) override { return st.size; }
    float Ascent(const TextStyle& st) override { return st.size * 0.8f; }
};

// Joins the runs of each line, so the comparison does not depend on where styles split it.
std::vector<std::string> Lines(const TextLayout& l) {
    std::vector<std::string> out;
    for (auto& line : l.lines) {
        std::string s;
        for (auto& r : line.runs) s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, BreaksAtNewlinesAndWrapsAtSpaces) {
    struct Case { const char* text; float width; std::vector<std::string> lines; };
    // At 10 per character, "hello world" is exactly 110 and still fits, and a word of 12 letters
    // in a width of 50 is cut into 5, 5 and 2. Width 0 means no wrapping. The space at a wrap is
    // dropped, spaces at the start of the text are kept, and empty text still makes one line.
    const Case cases[] = {
        {"hello world foo", 110, {"hello world", "foo"}},
        {"hello world foo", 0, {"hello world foo"}},
        {"Привет мир", 60, {"Привет", "мир"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"  indented\nline", 200, {"  indented", "line"}},
        {"end\n", 100, {"end", ""}},
        {"", 100, {""}},
    };
    EvenMetrics m;
    TextStyle base;
    base.size = 20;
    for (const Case& c : cases) {
        TextLayout l = LayOutText(ParseRichText(c.text, base, false), base, c.width, 1, m);
        EXPECT_EQ(Lines(l), c.lines) << c.text;
        EXPECT_FLOAT_EQ(l.height, 20.0f * float(c.lines.size())) << c.text;
    }
    TextLayout l = LayOutText(ParseRichText("hello world foo", base, false), base, 110, 1.5f, m);
    EXPECT_FLOAT_EQ(l.width, 110);
    // Line spacing 1.5 times the height of 20 puts the second line at 30.
    EXPECT_FLOAT_EQ(l.lines[1].top, 30);
    EXPECT_FLOAT_EQ(l.LineX(l.lines[1], l.width, 2), 80);  // "foo" right-aligned
}

TEST(TextLayout, AWordMayChangeStyleInsideIt) {
    EvenMetrics m;
    TextStyle base;
    base.size = 20;
    TextLayout l = LayOutText(ParseRichText("ab <size=40>cd</size>ef gh", base, true), base, 100, 1, m);
    EXPECT_EQ(Lines(l), (std::vector<std::string>{"ab cdef", "gh"}));  // 20 + 10 + 40 + 20 = 90 fits; " gh" does not
    // The tallest run sets the height of the whole line.
    EXPECT_FLOAT_EQ(l.lines[0].height, 40);
}

class TextOnCanvas : public UiFixture {};

TEST_F(TextOnCanvas, MeasuresWithTheRealFontHeadless) {
    if (!std::filesystem::exists(std::string(kSystemFontDir) + "DejaVuSans.ttf")) GTEST_SKIP() << "fonts-dejavu-core missing";
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 40});
    Text& t = o.AddComponent<Text>();
    t.fontSize = 20;
    t.text = "<b>Новая</b> игра начинается";
    Start();
    EXPECT_EQ(t.Length(), 21u);
    Vec2 one = t.PreferredSize();
    // The preferred size ignores the label's width of 120 and keeps one line; Layout() below wraps
    // to it.
    EXPECT_GT(one.x, 120);
    EXPECT_NEAR(one.y, ui.Fonts().LineHeight(t.BaseStyle()), 1e-3f);
    TextLayout wrapped = t.Layout();
    EXPECT_GE(wrapped.lines.size(), 2u);
    for (auto& line : wrapped.lines) EXPECT_LE(line.width, 120.01f);
    // Wider letters take more room.
    TextStyle s = t.BaseStyle();
    EXPECT_GT(ui.Fonts().Width("ШШШ", s), ui.Fonts().Width("iii", s));
}

}  // namespace
}  // namespace lt::test
