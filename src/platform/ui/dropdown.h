#pragma once
// A drop-down: a caption showing the chosen option and, on a click, a simple list of all
// options below it (above when there is no room) that takes the next touch: a touch on an
// option chooses it, anywhere else closes the list. Option texts may be set while playing.
#include "platform/scene/registry.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace lt {

class UiPainter;

class Dropdown : public Selectable {
public:
    LT_COMPONENT_TYPE(Dropdown)
    void Fields(FieldVisitor& v) override {
        SelectableFields(v);
        v("options", options);
        v("value", value);
        v("captionText", captionText);
        v("itemHeight", itemHeight);
        v("itemFontSize", itemFontSize);
        v("listColor", listColor);
        v("itemTextColor", itemTextColor);
        v("chosenColor", chosenColor);
        v("onValueChanged", onValueChanged);
    }

    std::vector<std::string> options;
    int value = 0;
    Link<Text> captionText;
    float itemHeight = 0;  // 0: the drop-down's own height
    int itemFontSize = 0;  // 0: the caption's size
    Color listColor{1, 1, 1, 1};
    Color itemTextColor{0.2f, 0.2f, 0.2f, 1};
    Color chosenColor{0.8f, 0.85f, 1, 1};
    std::vector<std::string> onValueChanged;

    UiEvent<int> valueChanged;

    int Value() const { return value; }
    // Clamps to the options; tells the listeners when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void SetOptions(std::vector<std::string> texts);
    void RefreshShownValue();

    bool IsExpanded() const { return expanded_; }
    void Show();
    void Hide();
    // The open list, in the drop-down's own units, and the option under a screen point.
    RectF ListRect() const;
    int OptionAt(Vec2 screen) const;
    void PaintList(UiPainter& painter);

    std::vector<Entries> WiredEntries() const override { return {{"onValueChanged", &onValueChanged}}; }
    void Operations(OperationList& ops) override {
        ops("Show", [this] { Show(); });
        ops("Hide", [this] { Hide(); });
    }
    void Refresh() override;
    void OnCreate() override { RefreshShownValue(); }
    void OnRemove() override { Hide(); }
    void OnPointerUp(const PointerEvent& e, bool over) override;

private:
    int Clamped(int index) const;
    float RowHeight() const;
    bool expanded_ = false;
};

}  // namespace lt
