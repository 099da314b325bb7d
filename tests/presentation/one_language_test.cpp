// One language at a time on every screen: each level, started in Russian and in English,
// with every panel opened, shows no label and no list option in the other language. A text is of a language when it is that language's wording of a row of
// the string table or of a level's own two-language list and differs from the other
// wording; any Cyrillic letter in an English game is Russian too.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "menus/main_menu.h"
#include "persistence/keys.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"
#include "presentation/level_texts.h"
#include "texts/text_table.h"

namespace lt::test {
namespace {

bool HasCyrillic(const std::string& text) {
    for (char32_t c : utf8::Decode(text))
        if (c >= 0x0400 && c <= 0x04FF) return true;
    return false;
}

// Every wording of one language that the other language words differently.
std::set<std::string> Wordings(bool russian, const std::vector<Scene*>& scenes) {
    std::set<std::string> words;
    for (const TextRow& row : kTextRows)
        if (row.russian != row.english) words.insert(std::string(russian ? row.russian : row.english));
    for (Scene* scene : scenes)
        for (const auto& o : scene->Objects())
            for (const auto& c : o->Components())
                if (auto* texts = dynamic_cast<LevelTexts*>(c.get()))
                    for (std::size_t i = 0; i < texts->russian.size() && i < texts->english.size(); ++i)
                        if (texts->russian[i] != texts->english[i])
                            words.insert(russian ? texts->russian[i] : texts->english[i]);
    return words;
}

// Labels that keep one wording in both games, on purpose.
const std::set<std::string> kOneWording = {
    "Canvas/Terminal/Answer",                  // the main menu's terminal answers in Russian only
    "Canvas/Console/Panel/Feedback",           // and so does the in-game console
    "Canvas/Settings/Pages/SettingsPanel/LanguagePage/Russian",  // each language named in its own
    "Canvas/Settings/Pages/Russian/Label",
};

struct Shown {
    std::string where;
    std::string text;
};

// Every label's text and every list option of the level, shown or not.
std::vector<Shown> Everything(Scene& scene) {
    std::vector<Shown> all;
    for (const auto& o : scene.Objects())
        for (const auto& c : o->Components()) {
            if (auto* text = dynamic_cast<Text*>(c.get())) all.push_back({o->Path(), text->text});
            if (auto* list = dynamic_cast<Dropdown*>(c.get()))
                for (const std::string& option : list->options) all.push_back({o->Path() + " (option)", option});
        }
    return all;
}

struct LevelCase {
    const char* name;
    int level;
    bool russian;
};
std::string Named(const ::testing::TestParamInfo<LevelCase>& info) { return info.param.name; }

// Opens every panel of the level as a player would (the components on hidden panels start
// then and fill their labels) and checks every label and list option.
void ExpectOneLanguage(LevelHost& host, bool russian) {
    for (const auto& o : host.GetScene().Objects()) o->SetActive(true);
    host.Frames();
    const std::set<std::string> other = Wordings(!russian, {&host.GetScene()});
    for (const Shown& s : Everything(host.GetScene())) {
        if (s.text.empty() || kOneWording.count(s.where)) continue;
        const bool wrong = other.count(s.text) > 0 || (!russian && HasCyrillic(s.text));
        EXPECT_FALSE(wrong) << s.where << " shows \"" << s.text << "\" in a " << (russian ? "Russian" : "English") << " game";
    }
}

class OneLanguage : public ::testing::TestWithParam<LevelCase> {};

TEST_P(OneLanguage, NoLabelShowsTheOtherLanguage) {
    const LevelCase& c = GetParam();
    LevelHost host;
    host.GetStore().SetString(keys::kPrivacyPolicy, "Yes");
    host.GetStore().SetString(keys::kLanguage, c.russian ? "RU" : "EN");
    if (c.level == 0) {
        OpenMainMenu(host);
    } else {
        host.Load(c.level);
        host.Frames(5);
    }
    ExpectOneLanguage(host, c.russian);
}

// The language chosen on the main menu's settings panel is the one level 1 shows, both ways.
TEST(OneLanguageSwitch, TheMainMenusChoiceCarriesIntoTheGame) {
    LevelHost host;
    host.GetStore().SetString(keys::kPrivacyPolicy, "Yes");
    host.GetStore().SetString(keys::kLanguage, "RU");
    for (const bool russian : {false, true}) {
        SCOPED_TRACE(russian ? "back to Russian" : "to English");
        OpenMainMenu(host);
        host.Press("Canvas/Main/Settings");
        host.RunFor(3);  // the camera flies to the settings corner
        host.Press("Canvas/Settings/VolumeTab");
        host.Frames();
        const std::string page = "Canvas/Settings/Pages/SettingsPanel/LanguagePage";
        for (int i = 0; i < 3 && !host.Shown(page); ++i) {
            host.Press("Canvas/Settings/Pages/SettingsPanel/Next");
            host.Frames();
        }
        ASSERT_TRUE(host.Ui().Slide(host.Find(page + "/Switch"), russian ? 1.0f : 0.0f));
        host.Frames();
        EXPECT_EQ(host.GetStore().GetString(keys::kLanguage), russian ? "RU" : "EN");
        host.Press("Canvas/Settings/Back");
        host.RunFor(3);
        host.Press("Canvas/Main/NewGame");
        host.RunFor(3);
        host.Press("Canvas/NewGame/Yes");
        ASSERT_TRUE(host.RunUntil([&] { return host.GetApp().LevelIndex() == 1; }, 10)) << "no new game";
        host.Frames(5);
        EXPECT_EQ(host.Get<Text>("Canvas/Menu/MenuButton/Label").text, russian ? "меню" : "MENU");
        ExpectOneLanguage(host, russian);
    }
}

const LevelCase kLevels[] = {
    {"MainMenuRussian", 0, true},  {"MainMenuEnglish", 0, false}, {"Level1Russian", 1, true},
    {"Level1English", 1, false},   {"Level2Russian", 2, true},    {"Level2English", 2, false},
    {"ExerciseRussian", 3, true},  {"ExerciseEnglish", 3, false},
};
INSTANTIATE_TEST_SUITE_P(Levels, OneLanguage, ::testing::ValuesIn(kLevels), Named);

}  // namespace
}  // namespace lt::test
