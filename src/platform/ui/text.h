#pragma once
// A label: UTF-8 text (Cyrillic included) in DejaVu Sans, laid out in its rectangle with
// line breaks at '\n' and, when `wrap` is set, at spaces. With `richText` the tags
// <b>, <i>, <size=N> and <color=...> style parts of it (see ParseRichText). Lines that do
// not fit the height still show (they overflow). Layout works headless; drawing
// rasterises the text once per change at the screen's pixel size.
#include <string>

#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace lt {

class Text : public Graphic {
public:
    LT_COMPONENT_TYPE(Text)
    static constexpr const char* kAlignNames[] = {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
                                                  "middleRight", "lowerLeft", "lowerCenter", "lowerRight", nullptr};
    enum FontStyle { Normal, Bold, Italic, BoldItalic };
    static constexpr const char* kStyleNames[] = {"normal", "bold", "italic", "boldItalic", nullptr};

    void Fields(FieldVisitor& v) override {
        v("text", text);
        v("fontSize", fontSize);
        v("fontStyle", fontStyle, kStyleNames);
        GraphicFields(v);
        v("alignment", alignment, kAlignNames);
        v("richText", richText);
        v("wrap", wrap);
        v("lineSpacing", lineSpacing);
    }

    std::string text;
    int fontSize = 14;
    int fontStyle = Normal;
    int alignment = 0;  // TextAlign
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;

    TextAlign Align() const { return static_cast<TextAlign>(alignment); }
    void SetAlign(TextAlign a) { alignment = static_cast<int>(a); }
    // Characters (code points) of the text as shown, tags removed.
    std::size_t Length() const;
    TextStyle BaseStyle(float scale = 1) const;

    // Layout in canvas units inside the current rectangle (headless too).
    TextLayout Layout();
    // The size the whole text needs without wrapping, and its height when wrapped to the
    // rectangle's width.
    Vec2 PreferredSize();
    float PreferredHeight();

    void Paint(UiPainter& painter, const Placement& placement, Color tint) override;
};

}  // namespace lt
