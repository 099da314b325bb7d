/*
 * Keeps a chosen index into a list of texts, shows the chosen text in a caption and opens a list
 * of rows below or above the control. The methods that change the options or the index finish by
 * refreshing the caption or do so before notifying. Show and Hide keep expanded_ in step with the
 * UI system, while ListRect gives painting and hit testing the same geometry.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_system.h"

namespace lt {

int Dropdown::Clamped(int index) const {
    if (options.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value = Clamped(index);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    int next = Clamped(index);
    // Choosing the present option again notifies nobody.
    if (next == value) { RefreshShownValue(); return; }
    value = next;
    RefreshShownValue();
    Fire(valueChanged, value);
    wiring::Run(*this, "onValueChanged", onValueChanged);
}

void Dropdown::ClearOptions() {
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    options.insert(options.end(), texts.begin(), texts.end());
    RefreshShownValue();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // The index is kept, not the text: value 4 with three new texts becomes 2, and no listener is
    // told.
    value = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text = options.empty() ? std::string() : options[static_cast<std::size_t>(Clamped(value))];
}

void Dropdown::Refresh() {
    RefreshShownValue();
    // A list left open on a control that stopped being usable is closed here.
    if (expanded_ && !Usable()) Hide();
}

void Dropdown::Show() {
    if (!Usable() || options.empty()) return;
    expanded_ = true;
    Svc().ui->SetOpenDropdown(this);
}

void Dropdown::Hide() {
    if (!expanded_) return;
    expanded_ = false;
    Svc().ui->CloseDropdown(this);
}

void Dropdown::OnPointerUp(const PointerEvent& e, bool over) {
    // Taken before the base handler runs, so the test below sees the state from before the
    // release.
    bool wasPressed = pressed_;
    Selectable::OnPointerUp(e, over);
    if (!wasPressed || !over) return;
    if (expanded_) Hide();
    else Show();
}

float Dropdown::RowHeight() const {
    if (itemHeight > 0) return itemHeight;
    float h = Rect::Of(Object()).rect.h;
    return h > 0 ? h : 30;
}

RectF Dropdown::ListRect() const {
    Placement pl = Rect::Of(Object());
    float total = RowHeight() * static_cast<float>(options.size());
    // Here y grows upward: a control at y 100 with three rows of 30 gets a list from 10 to 100.
    RectF below{pl.rect.x, pl.rect.y - total, pl.rect.w, total};
    // Above the caption when the list would leave the bottom of the screen.
    if (pl.toScreen.Apply(below.Min()).y < 0) return {pl.rect.x, pl.rect.YMax(), pl.rect.w, total};
    return below;
}

int Dropdown::OptionAt(Vec2 screen) const {
    Placement pl = Rect::Of(Object());
    Vec2 local = pl.toScreen.Inverse().Apply(screen);
    RectF list = ListRect();
    if (!list.Contains(local) || options.empty()) return -1;
    // Rows count down from the top edge: 65 units below it, with rows of 30, gives 2. The clamp
    // keeps a quotient of 3, at the very bottom of three rows, on the last row.
    int fromTop = static_cast<int>((list.YMax() - local.y) / RowHeight());
    return std::clamp(fromTop, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::PaintList(UiPainter& painter) {
    Placement pl = Rect::Of(Object());
    RectF list = ListRect();
    painter.Quad(pl.toScreen, list, {0, 0, 1, 1}, listColor, 0);
    float row = RowHeight();
    int size = itemFontSize > 0 ? itemFontSize : captionText ? captionText.Get()->fontSize : 14;
    for (std::size_t i = 0; i < options.size(); ++i) {
        RectF r{list.x, list.YMax() - row * static_cast<float>(i + 1), list.w, row};
        if (static_cast<int>(i) == value) painter.Quad(pl.toScreen, r, {0, 0, 1, 1}, chosenColor, 0);
        TextBlock block;
        block.text = options[i];
        block.base.size = static_cast<float>(size);
        block.base.color = itemTextColor;
        block.align = TextAlign::MiddleLeft;
        block.rich = false;
        block.wrap = false;
        // Padding is 5% of the width up to 10 units: a row 100 wide gets 5, one 300 wide gets 10.
        float pad = std::min(10.0f, r.w * 0.05f);
        painter.Text(this, static_cast<int>(i) + 1, block, {RectF{r.x + pad, r.y, r.w - 2 * pad, r.h}, pl.toScreen}, {1, 1, 1, 1});
    }
}

}  // namespace lt
