// The main menu's language switch and the game levels' panel texts: each shows the
// stored language, leaves the level's texts for any other code, and the switch stores a
// new language in the frame the slider reaches an end.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "menus/main_menu.h"
#include "persistence/keys.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/consent_stand_in.h"
#include "presentation/lang.h"
#include "presentation/level_texts.h"
#include "presentation/menu_langvich.h"

namespace lt::test {
namespace {

// Belongs to neither language, so a label that still shows it was left alone.
constexpr const char* kLevelText = "level text";

// `n` labels named `prefix`0 … under one object, and the link list to them.
std::string Labels(const std::string& prefix, int n, std::string& links) {
    // Returns the objects as comma-separated JSON without brackets and overwrites `links`. For
    // prefix "T" and 2 labels the links are "Texts/T0","Texts/T1", so the caller has to place the
    // objects under one named Texts.
    std::string objects;
    links.clear();
    for (int i = 0; i < n; ++i) {
        const std::string name = prefix + std::to_string(i);
        objects += std::string(i ? "," : "") + R"({"name": ")" + name + R"(", "components": [{"type": "Text", "text": ")" + kLevelText + R"("}]})";
        links += std::string(i ? "," : "") + "\"Texts/" + name + "\"";
    }
    return objects;
}

// One label for each slot the component has, so no slot is skipped for want of a label. The caller
// picks the slider's start: 0.5 lies between the ends, 1 is the Russian end.
std::string MenuLevel(float slider) {
    std::string links;
    const std::string labels = Labels("T", MenuLangvich::kTexts, links);
    return R"({"objects": [
      {"name": "Texts", "children": [)" + labels + R"(]},
      {"name": "Switch", "components": [{"type": "Slider", "value": )" + std::to_string(slider) + R"(}]},
      {"name": "Consent", "components": [{"type": "ConsentStandIn"}]},
      {"name": "Notice"}, {"name": "Close"},
      {"name": "Lang", "components": [{"type": "MenuLangvich", "text": [)" + links + R"(],
        "sl": "Switch", "pl": "Consent", "bt1": "Notice", "bt2": "Close"}]}]})";
}

// The prefixes A and B keep names apart under the shared parent, as links go by name. The seventh
// option lies beyond the six that a language replaces.
std::string GameLevel(bool b) {
    std::string first, second;
    const std::string a = Labels("A", Lang::kFirstTexts, first);
    const std::string c = Labels("B", Lang::kSecondTexts, second);
    return R"({"objects": [
      {"name": "Texts", "children": [)" + a + "," + c + R"(]},
      {"name": "Quality", "components": [{"type": "Dropdown", "options": ["q0", "q1", "q2", "q3", "q4", "q5", "extra"]}]},
      {"name": "Lang", "components": [{"type": "Lang", "th": [)" + first + R"(], "thNew": [)" + second +
           R"(], "drp": "Quality", "b": )" + (b ? "true" : "false") + "}]}]}";
}

struct CodeCase {
    const char* name;
    std::optional<std::string> stored;  // nothing: the key is absent
    const char* firstText;              // slot 0 of the menu after the start
    const char* lastText;               // slot 31
    float slider;                       // after the start
    bool lg;
    const char* langvich;
};

// GoogleTest puts this into the test's name, which allows only letters, digits and underscores;
// hence names such as StoredEmpty.
std::string Named(const ::testing::TestParamInfo<CodeCase>& info) { return info.param.name; }

// An empty code and an absent key both leave the texts and the slider alone but differ in
// Langvich: empty stays empty, absent becomes "EN". Even so, lg is true only in the row where the
// English texts are shown.
const CodeCase kCodes[] = {
    {"Russian", "RU", "НОВАЯ ИГРА", "ЗАГРУЗКА...", 1, false, "RU"},
    {"English", "EN", "NEW GAME", "LOADING...", 0, true, "EN"},
    {"StoredEmpty", "", kLevelText, kLevelText, 0.5f, false, ""},
    {"German", "DE", kLevelText, kLevelText, 0.5f, false, "DE"},
    {"Absent", std::nullopt, kLevelText, kLevelText, 0.5f, false, "EN"},
};

class MenuLangvichStart : public ::testing::TestWithParam<CodeCase> {};

TEST_P(MenuLangvichStart, ShowsTheStoredLanguageAndStoresNothing) {
    const CodeCase& c = GetParam();
    LevelHost game;
    // Left unset for the absent case: storing an empty string would be the StoredEmpty case
    // instead.
    if (c.stored) game.GetStore().SetString(keys::kLanguage, *c.stored);
    // The slider starts in the middle, so a value of 1 or 0 afterwards can only come from the
    // stored language.
    game.LoadText(MenuLevel(0.5f));
    // Stopped game time must not hold the texts back.
    game.GetEngine().time.timeScale = 0;
    game.Frames();
    const MenuLangvich& m = game.Get<MenuLangvich>("Lang");
    EXPECT_EQ(m.text[0]->text, c.firstText);
    EXPECT_EQ(m.text[31]->text, c.lastText);
    EXPECT_FLOAT_EQ(game.Get<Slider>("Switch").Value(), c.slider);
    EXPECT_EQ(m.lg, c.lg);
    EXPECT_EQ(m.Langvich, c.langvich);
    // The key must exist after the start only if it did before, so falling back to "EN" is not
    // written to the store.
    EXPECT_EQ(game.GetStore().HasKey(keys::kLanguage), c.stored.has_value());
    if (c.stored) {
        EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), *c.stored);
    }
    const auto& consent = game.Get<ConsentStandIn>("Consent");
    // Moving the slider to match the language at the start must not pass for a switch by the
    // player.
    EXPECT_EQ(consent.russianCalls + consent.englishCalls, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, MenuLangvichStart, ::testing::ValuesIn(kCodes), Named);

TEST(MenuLangvich, TheSliderAtAnEndSwitchesEverythingAndStoresItInTheSameFrame) {
    LevelHost game;
    game.GetStore().SetString(keys::kLanguage, "RU");
    // The slider starts at the end that matches RU, so what follows is caused by the moves below
    // alone.
    game.LoadText(MenuLevel(1));
    game.Frames(2);
    MenuLangvich& m = game.Get<MenuLangvich>("Lang");
    Slider& slider = game.Get<Slider>("Switch");
    const auto& consent = game.Get<ConsentStandIn>("Consent");
    ASSERT_EQ(m.text[9]->text, "Другие настройки доступны во время игры.");

    // A single call of Frames() follows this move, so texts, store and consent panel have to
    // change together.
    slider.SetValue(0);
    game.Frames();
    EXPECT_EQ(m.text[9]->text, "Other settings are available during the game.");
    EXPECT_EQ(m.text[24]->text, "System in development");
    EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), "EN");
    EXPECT_EQ(m.Langvich, "EN");
    EXPECT_TRUE(m.lg);
    EXPECT_EQ(consent.Langvich, "EN");
    EXPECT_EQ(consent.englishCalls, 1);

    game.Frames(5);  // left where it is: nothing further
    EXPECT_EQ(consent.englishCalls, 1);
    slider.SetValue(0.4f);  // between the ends: nothing
    game.Frames();
    EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), "EN");

    // Comes from 0.4 and not from the other end: reaching an end is what switches, whatever the
    // slider's value before.
    slider.SetValue(1);
    game.Frames();
    EXPECT_EQ(m.text[11]->text, "ОК");
    EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), "RU");
    EXPECT_FALSE(m.lg);
    EXPECT_EQ(consent.Langvich, "RU");
    EXPECT_EQ(consent.russianCalls, 1);
    // The move back has not called the English side again.
    EXPECT_EQ(consent.englishCalls, 1);
}

TEST(MenuLangvich, ASlotTheMenuDoesNotHaveIsSkipped) {
    LevelHost game;
    game.LoadText(R"({"objects": [
      {"name": "Info", "components": [{"type": "Text", "text": "x"}]},
      {"name": "Switch", "components": [{"type": "Slider", "value": 1}]},
      {"name": "Consent", "components": [{"type": "ConsentStandIn"}]},
      {"name": "Lang", "components": [{"type": "MenuLangvich", "text": [null, null, null, "Info"], "sl": "Switch", "pl": "Consent"}]}]})");
    game.Frames();
    // Called directly rather than by the slider. Only slot 3 has a label, so the method has to get
    // past three empty slots and past the end of the list.
    game.Get<MenuLangvich>("Lang").SmenEn();
    EXPECT_EQ(game.Get<Text>("Info").text, "INFO");
    EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), "EN");
}

struct LangCase {
    const char* name;
    const char* code;
    bool b;
    const char* th3;     // "меню" / "MENU" or the level's
    const char* thNew13; // the death screen's new-game button
    const char* option0; // the first quality option
};

std::string NamedLang(const ::testing::TestParamInfo<LangCase>& info) { return info.param.name; }

// The code alone decides th; thNew and the quality options change only when b is set and the code
// is RU or EN. Other codes, the empty one included, keep the level's texts.
const LangCase kLangCases[] = {
    {"RussianWithSecondSet", "RU", true, "меню", "НОВАЯ\nИГРА", "ОЧЕНЬ ПЛОХАЯ"},
    {"RussianFirstSetOnly", "RU", false, "меню", kLevelText, "q0"},
    {"EnglishWithSecondSet", "EN", true, "MENU", "NEW\nGAME", "VERY BAD"},
    {"EnglishFirstSetOnly", "EN", false, "MENU", kLevelText, "q0"},
    {"EmptyWithSecondSet", "", true, kLevelText, kLevelText, "q0"},
    {"EmptyFirstSetOnly", "", false, kLevelText, kLevelText, "q0"},
    {"GermanWithSecondSet", "DE", true, kLevelText, kLevelText, "q0"},
    {"GermanFirstSetOnly", "DE", false, kLevelText, kLevelText, "q0"},
};

class LangStart : public ::testing::TestWithParam<LangCase> {};

TEST_P(LangStart, FillsThePanelsOfTheStoredLanguage) {
    const LangCase& c = GetParam();
    LevelHost game;
    game.GetStore().SetString(keys::kLanguage, c.code);
    game.LoadText(GameLevel(c.b));
    game.Frames();
    const Lang& lang = game.Get<Lang>("Lang");
    // The code is kept as stored even when there are no texts for it, as with "DE".
    EXPECT_EQ(lang.Langvich, c.code);
    EXPECT_EQ(lang.th[3]->text, c.th3);
    EXPECT_EQ(lang.thNew[13]->text, c.thNew13);
    const Dropdown& quality = game.Get<Dropdown>("Quality");
    EXPECT_EQ(quality.options[0], c.option0);
    EXPECT_EQ(quality.options.size(), 7u) << "options past the six keep their place";
    EXPECT_EQ(quality.options[6], "extra");
}

INSTANTIATE_TEST_SUITE_P(Codes, LangStart, ::testing::ValuesIn(kLangCases), NamedLang);

TEST(LevelTexts, FollowsTheStoredLanguageWhereAskedAndKeepsTheLevelsTextOtherwise) {
    LevelHost game;
    game.LoadText(R"({"objects": [
      {"name": "Label", "components": [{"type": "Text", "text": "Играть"}]},
      {"name": "Fixed", "components": [{"type": "Text", "text": "Играть"}]},
      {"name": "Menu", "components": [{"type": "LevelTexts", "labels": ["Label"], "russian": ["Играть"], "english": ["Play"], "follow": true},
                                       {"type": "LevelTexts", "labels": ["Fixed"], "russian": ["Играть"], "english": ["Play"]}]}]})");
    game.Frames();
    EXPECT_EQ(game.Get<Text>("Label").text, "Играть");  // nothing stored: the level's text
    // Written to the store directly, with no word to the components: the one that follows has to
    // notice by itself.
    game.GetStore().SetString(keys::kLanguage, "EN");
    game.Frames();
    EXPECT_EQ(game.Get<Text>("Label").text, "Play");
    EXPECT_EQ(game.Get<Text>("Fixed").text, "Играть");  // read once, at the start
    game.GetStore().SetString(keys::kLanguage, "RU");
    game.Frames();
    EXPECT_EQ(game.Get<Text>("Label").text, "Играть");
}

TEST(LevelTexts, AMissingWordingIsALevelError) {
    LevelHost game;
    // Thrown while loading, with no frame run: one label with no English wording is caught before
    // play.
    EXPECT_THROW(game.LoadText(R"({"objects": [
      {"name": "Label", "components": [{"type": "Text"}]},
      {"name": "Menu", "components": [{"type": "LevelTexts", "labels": ["Label"], "russian": ["Играть"], "english": []}]}]})"),
                 std::exception);
}

}  // namespace
}  // namespace lt::test

namespace lt::test {
namespace {

// The whole road: the main menu's switch, then a game level, in both directions.
TEST(LanguageAcrossLevels, TheMenusSwitchDecidesEveryPanelOfTheNextLevel) {
    struct Case {
        const char* name;
        const char* from;
        float slider;
        const char* stored;
        const char* play;      // the main menu's first button
        const char* settings;  // the main menu's settings button
        const char* menu;      // level 1: the pause-menu button
        const char* cont;      // level 1: the pause menu's first entry
        const char* dead;      // level 1: the death screen's title
    };
    // Each case starts in the other language, so an untouched text cannot pass as a switched one.
    const Case cases[] = {
        {"to English", "RU", 0, "EN", "NEW GAME", "SETTINGS", "MENU", "Continue", "YOU DIE"},
        {"to Russian", "EN", 1, "RU", "НОВАЯ ИГРА", "НАСТРОЙКИ", "меню", "Продолжить", "ВЫ УМЕРЛИ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh host for each case keeps one case's stored language out of the other.
        LevelHost game;
        game.GetStore().SetString(keys::kLanguage, c.from);
        OpenMainMenu(game);
        game.Press("Canvas/Main/Settings");
        game.Press("Canvas/Settings/VolumeTab");
        // Previous goes round from the first page to the last, so one press is enough.
        game.Press("Canvas/Settings/Pages/SettingsPanel/Previous");  // the language page, last of three
        game.Frames();
        // Stops the test if the switch cannot be moved, as the checks after it would say nothing.
        ASSERT_TRUE(game.Ui().Slide(game.Find("Canvas/Settings/Pages/SettingsPanel/LanguagePage/Switch"), c.slider));
        game.Frames();
        // Checked before the next level loads, since the store is what carries the language over.
        EXPECT_EQ(game.GetStore().GetString(keys::kLanguage), c.stored);
        EXPECT_EQ(game.Get<Text>("Canvas/Main/NewGame/Label").text, c.play);
        EXPECT_EQ(game.Get<Text>("Canvas/Main/Settings/Label").text, c.settings);
        // Replaces the menu, so the texts below show what level 1 made of the stored code at its
        // start.
        game.Load(1);
        game.Frames();
        EXPECT_EQ(game.Get<Text>("Canvas/Menu/MenuButton/Label").text, c.menu);
        EXPECT_EQ(game.Get<Text>("Canvas/Menu/Panel/Bar/Continue/Label").text, c.cont);
        EXPECT_EQ(game.Get<Text>("Canvas/DeathScreen/Title").text, c.dead);
    }
}

}  // namespace
}  // namespace lt::test
