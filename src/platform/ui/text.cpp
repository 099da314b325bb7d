/*
 * Passes a label's fields to the layout code and to the painter. Layout and the preferred sizes
 * parse the text afresh on each call and measure it with the UI system's fonts. Paint lays nothing
 * out itself; it fills a TextBlock for the painter.
 */
#include "platform/ui/text.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace lt {

namespace {
// Needs a UI system in the services, so layout queries do too.
FontMetrics& MetricsFor(const Component& c) { return c.Svc().ui->Fonts(); }
}  // namespace

std::size_t Text::Length() const { return utf8::Length(richText ? StripRichText(text) : text); }

TextStyle Text::BaseStyle(float scale) const {
    TextStyle s;
    s.color = color;
    s.size = static_cast<float>(fontSize) * scale;
    s.bold = fontStyle == Bold || fontStyle == BoldItalic;
    s.italic = fontStyle == Italic || fontStyle == BoldItalic;
    return s;
}

TextLayout Text::Layout() {
    TextStyle base = BaseStyle();
    float width = wrap ? Rect::Of(Object()).rect.w : 0;
    // LayOutText takes 0 as no wrapping, so a wrapped label in a rectangle without width passes
    // 0.001 and breaks between characters instead.
    return LayOutText(ParseRichText(text, base, richText), base, width > 0 ? width : (wrap ? 1e-3f : 0), lineSpacing,
                      MetricsFor(*this));
}

Vec2 Text::PreferredSize() {
    TextStyle base = BaseStyle();
    TextLayout l = LayOutText(ParseRichText(text, base, richText), base, 0, lineSpacing, MetricsFor(*this));
    return {l.width, l.height};
}

float Text::PreferredHeight() { return Layout().height; }

void Text::Paint(UiPainter& painter, const Placement& placement, Color tint) {
    if (text.empty()) return;
    TextBlock block;
    block.text = text;
    block.base = BaseStyle();
    block.base.color.a = 1;  // the opacity goes on the quad, so fading needs no new texture
    block.align = Align();
    block.rich = richText;
    block.wrap = wrap;
    block.lineSpacing = lineSpacing;
    // Only the label's own alpha moves here; an alpha written in a colour tag stays in block.text.
    painter.Text(this, 0, block, placement, Modulate({1, 1, 1, color.a}, tint));
}

}  // namespace lt
