/*
 * Edits one string and keeps its focus in step with the UI system. Typing, backspace and scripted
 * entry all go through SetText(), which filters the whole new string, stores it, refreshes the
 * linked graphics and then tells the listeners. Focus() and EndEdit() bracket an edit, and
 * EndEdit() does nothing unless the field has focus.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace lt {

// Starts from `current`, which is not checked again, and appends what is allowed. For a Decimal
// field, "12" followed by "-3,5" gives "123.5": the minus is dropped because it is not first, and
// the comma becomes a point.
std::string InputField::Filter(std::string_view current, std::string_view typed, int contentType, int limit) {
    std::string out(current);
    std::size_t length = utf8::Length(out);
    for (char32_t cp : utf8::Decode(typed)) {
        if (limit > 0 && length >= static_cast<std::size_t>(limit)) break;
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        if (contentType != Standard) {
            bool digit = cp >= '0' && cp <= '9';
            bool minus = cp == '-' && out.empty();
            // Converted before the point test, so a comma is also refused once there is a point.
            if (contentType == Decimal && cp == ',') cp = '.';
            bool point = contentType == Decimal && cp == '.' && out.find('.') == std::string::npos;
            if (!digit && !minus && !point) continue;
        }
        utf8::Append(out, cp);
        ++length;
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string_view value) { text = Filter("", value, contentType, characterLimit); }

void InputField::SetText(std::string_view value) {
    std::string next = Filter("", value, contentType, characterLimit);
    // Input that is filtered away entirely ends here, so listeners hear only of real changes.
    if (next == text) return;
    text = std::move(next);
    Refresh();
    Fire(valueChanged, text);
}

void InputField::Insert(std::string_view typed) { SetText(text + std::string(typed)); }

void InputField::Backspace() {
    std::string next = text;
    utf8::PopBack(next);
    SetText(next);
}

void InputField::Focus() {
    if (focused_ || !Usable()) return;
    focused_ = true;
    Svc().ui->SetFocus(this);
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before anyone is told, so a listener that calls EndEdit() again returns at once
    // instead of looping.
    focused_ = false;
    Svc().ui->ClearFocus(this);
    Fire(endEdit, text);
    wiring::Run(*this, "onEndEdit", onEndEdit);
}

// Replaces the whole text rather than adding to it. The endEdit listeners are told even if the
// text stays the same.
bool InputField::Type(std::string_view value) {
    if (!Usable()) return false;
    Focus();
    SetText(value);
    EndEdit();
    return true;
}

void InputField::Refresh() {
    if (Text* shown = textComponent.Get()) shown->text = text;
    if (Graphic* hint = placeholder.Get()) hint->enabled = text.empty() && !focused_;
    // A field that becomes unusable during an edit ends it here, with the usual notifications.
    if (focused_ && !Usable()) EndEdit();
}

void InputField::OnRemove() {
    // Removal drops the focus without telling the endEdit listeners.
    if (focused_) Svc().ui->ClearFocus(this);
    focused_ = false;
}

void InputField::OnPointerUp(const PointerEvent& e, bool over) {
    // Read before the base class handles the release, so the test below sees the state from before
    // it.
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(e, over);
    if (wasPressed && over) Focus();
}

void InputField::PaintCaret(UiPainter& painter, double time) {
    if (std::fmod(time, 1.0) > 0.5) return;  // blinks twice a second
    GameObject& shownOn = textComponent ? textComponent.Get()->Object() : Object();
    Placement pl = Rect::Of(shownOn);
    float size = textComponent ? float(textComponent.Get()->fontSize) : 14;
    float x = pl.rect.x + 2, y = pl.rect.Center().y - size * 0.6f;
    if (Text* shown = textComponent.Get()) {
        TextLayout layout = shown->Layout();
        const LaidLine& last = layout.lines.back();
        int column = AlignColumn(shown->Align()), row = AlignRow(shown->Align());
        // The y axis points up, while a line's `top` counts down from the block's top. With the
        // centre at 0 and two lines of height 20, the middle row gives a block top of 20 and a
        // caret bottom of 20 - 20 - 20 = -20.
        float blockTop = row == 0 ? pl.rect.YMax() : row == 1 ? pl.rect.Center().y + layout.height * 0.5f : pl.rect.y + layout.height;
        float blockLeft = column == 0 ? pl.rect.x : column == 1 ? pl.rect.Center().x - layout.width * 0.5f : pl.rect.XMax() - layout.width;
        x = blockLeft + layout.LineX(last, layout.width, column) + last.width + 1;
        y = blockTop - last.top - last.height;
        size = last.height;
        painter.Quad(pl.toScreen, {x, y, std::max(1.5f, size * 0.08f), size}, {0, 0, 1, 1}, shown->color, 0);
        return;
    }
    painter.Quad(pl.toScreen, {x, y, 2, size * 1.2f}, {0, 0, 1, 1}, {0, 0, 0, 1}, 0);
}

}  // namespace lt
