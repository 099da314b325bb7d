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
    // Every panel shown once, as a player opening them would: the components on hidden
    // panels start then and fill their labels.
    for (const auto& o : host.GetScene().Objects()) o->SetActive(true);
    host.Frames();
    const std::set<std::string> other = Wordings(!c.russian, {&host.GetScene()});
    for (const Shown& s : Everything(host.GetScene())) {
        if (s.text.empty() || kOneWording.count(s.where)) continue;
        const bool wrong = other.count(s.text) > 0 || (!c.russian && HasCyrillic(s.text));
        EXPECT_FALSE(wrong) << s.where << " shows \"" << s.text << "\" in a " << (c.russian ? "Russian" : "English")
                            << " game";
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
