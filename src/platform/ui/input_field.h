#pragma once
// A text entry: a click focuses it and starts the platform's text input (a phone shows its
// keyboard); typed characters go in as the content type allows (integer: digits with a
// leading minus; decimal: one '.' as well, a ',' counts as '.'), up to characterLimit
// characters (code points; 0 = no limit). Enter, or a touch elsewhere, ends the edit and
// tells the endEdit listeners, then the wired onEndEdit calls. The text shows in the linked
// Text; the placeholder graphic shows while the text is empty.
#include "platform/scene/registry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace lt {

class UiPainter;

class InputField : public Selectable {
public:
    LT_COMPONENT_TYPE(InputField)
    enum ContentType { Standard, Integer, Decimal };
    static constexpr const char* kContentNames[] = {"standard", "integer", "decimal", nullptr};

    void Fields(FieldVisitor& v) override {
        SelectableFields(v);
        v("text", text);
        v("characterLimit", characterLimit);
        v("contentType", contentType, kContentNames);
        v("textComponent", textComponent);
        v("placeholder", placeholder);
        v("onEndEdit", onEndEdit);
    }

    std::string text;
    int characterLimit = 0;
    int contentType = Standard;
    Link<Text> textComponent;
    Link<Graphic> placeholder;
    std::vector<std::string> onEndEdit;

    UiEvent<std::string> valueChanged;
    UiEvent<std::string> endEdit;

    // Sets the text as typing it would (content type and limit applied); tells the
    // valueChanged listeners when it changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    // Typing at the end, and backspace.
    void Insert(std::string_view typed);
    void Backspace();

    bool Focused() const { return focused_; }
    void Focus();
    // Ends the edit (when focused) and tells the endEdit listeners and wired calls.
    void EndEdit();
    // The script's entry: the text typed, then the edit ended.
    bool Type(std::string_view value);

    // The characters of `typed` that may follow `current`.
    static std::string Filter(std::string_view current, std::string_view typed, int contentType, int limit);

    std::vector<Entries> WiredEntries() const override { return {{"onEndEdit", &onEndEdit}}; }
    void Operations(OperationList& ops) override {
        ops("Focus", [this] { Focus(); });
        ops("EndEdit", [this] { EndEdit(); });
    }
    void Refresh() override;
    void OnRemove() override;
    void OnPointerUp(const PointerEvent& e, bool over) override;
    void PaintCaret(UiPainter& painter, double time);

private:
    bool focused_ = false;
};

}  // namespace lt
