/*
 * Drives a dropdown and a text field through taps and through the scripted calls ui.Choose and
 * ui.Type, and checks what they show and what they tell their listeners. Listeners append to a
 * vector, so a missing or extra notification shows up as a wrong list. The filter that decides
 * which typed characters stay is also tested directly, without a scene.
 */
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

class Controls : public UiFixture {};

TEST_F(Controls, ADropdownShowsItsOptionsAndTellsTheChoice) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = MakeBox("Quality", canvas, {0, 100}, {200, 40});  // y 440..480
    Dropdown& d = o.AddComponent<Dropdown>();
    GameObject& label = MakeRect("Label", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    d.captionText = &label.AddComponent<Text>();
    std::vector<int> chosen;
    d.valueChanged.AddListener([&](int v) { chosen.push_back(v); });
    Start();

    // Shows option 0 in the caption without telling listeners: chosen ends up holding just the two
    // later choices.
    d.SetOptions({"Низкое", "Среднее", "Высокое"});
    EXPECT_EQ(d.captionText->text, "Низкое");
    Tap({640, 460});
    ASSERT_TRUE(d.IsExpanded());
    // Rows of 40 below the caption: 400..440, 360..400, 320..360.
    EXPECT_EQ(d.OptionAt({640, 330}), 2);
    // A point above the caption is on no row, which is reported as -1.
    EXPECT_EQ(d.OptionAt({640, 500}), -1);
    Tap({640, 330});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.Value(), 2);
    EXPECT_EQ(d.captionText->text, "Высокое");

    // A touch outside the open list only closes it.
    Tap({640, 460});
    Tap({100, 100});
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_TRUE(ui.Choose(o, 1));
    // Three options have indexes 0..2, so 3 is refused and the value stays at 1.
    EXPECT_FALSE(ui.Choose(o, 3));
    d.SetValueWithoutNotify(0);
    // The 2 came from the tapped row and the 1 from Choose. The tap outside, the refused index and
    // the silent set added nothing.
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
    EXPECT_EQ(d.captionText->text, "Низкое");
}

TEST(InputFieldFilter, KeepsWhatTheContentTypeAllowsUpToTheLimit) {
    struct Case { const char* typed; int type; int limit; const char* kept; };
    // A limit of 0 means no limit. Otherwise it counts characters, not bytes: three Cyrillic
    // letters take six bytes in UTF-8. A minus is kept only at the front and counts towards the
    // limit, so "-42" cut to 2 is "-4". In a decimal the first separator becomes a point and a
    // second one is dropped.
    const Case cases[] = {
        {"Привет, мир", InputField::Standard, 0, "Привет, мир"},
        {"Привет", InputField::Standard, 3, "При"},
        {"12a-3", InputField::Integer, 0, "123"},
        {"-42", InputField::Integer, 2, "-4"},
        {"3,14.5", InputField::Decimal, 0, "3.145"},
        {"line\nbreak", InputField::Standard, 0, "linebreak"},
    };
    for (const Case& c : cases) EXPECT_EQ(InputField::Filter("", c.typed, c.type, c.limit), c.kept) << c.typed;
}

class Field : public UiFixture {
protected:
    Field() {
        GameObject& canvas = MakeCanvas();
        GameObject& o = MakeBox("Name", canvas, {0, 0}, {300, 40});
        field = &o.AddComponent<InputField>();
        GameObject& shown = MakeRect("Text", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        field->textComponent = &shown.AddComponent<Text>();
        GameObject& hint = MakeRect("Placeholder", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        field->placeholder = &hint.AddComponent<Text>();
        field->characterLimit = 8;
        field->endEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    }
    InputField* field;
    std::vector<std::string> ended;
};

TEST_F(Field, TypingEndsTheEditWithTheText) {
    Start();
    EXPECT_TRUE(ui.Type(field->Object(), "Святослав Игоревич"));
    // The limit of 8 cuts the typed name after its eighth letter, and Type ends the edit itself,
    // so the listener hears once.
    EXPECT_EQ(ended, std::vector<std::string>{"Святосла"});
    EXPECT_FALSE(field->Focused());
    Frame();
    EXPECT_EQ(field->textComponent->text, "Святосла");
    EXPECT_FALSE(field->placeholder->enabled);
    field->interactable = false;
    EXPECT_FALSE(ui.Type(field->Object(), "x"));
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(Field, AClickFocusesAndATouchElsewhereEndsTheEdit) {
    Start();
    Tap(kCentre);
    ASSERT_TRUE(field->Focused());
    EXPECT_EQ(ui.Focused(), field);
    field->Insert("Аня");
    // Removes the whole last letter, two bytes in UTF-8, leaving "Ан".
    field->Backspace();
    EXPECT_TRUE(ended.empty());
    // The field covers x 490..790 and y 340..380, so this lands outside it, ends the edit and
    // sends the text once.
    Tap({50, 50});
    EXPECT_FALSE(field->Focused());
    EXPECT_EQ(ended, std::vector<std::string>{"Ан"});
}

}  // namespace
}  // namespace lt::test
