/*
 * Checks that a stored language code is read as each default rule demands, that a code maps to a
 * language, and that a text id gives its row's text in that language. The reading test crosses
 * three rules with six states of one key and opens a new memory store for each pair, so nothing
 * carries over. The mapping and text tests need no store: they pass codes, ids and languages
 * straight in.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "persistence/keys.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt::test {
namespace {

// What each reader's rule makes of the stored language, in every state the key can be in.
TEST(Language, EachRuleReadsTheStoredCodeItsOwnWay) {
    struct Stored { const char* what; std::optional<std::string> code; bool asInt = false; };
    // The order here is the column order of read below. Absent and stored as an int both carry no
    // code, so asInt tells them apart.
    const Stored kStates[] = {{"absent", std::nullopt}, {"empty", ""}, {"RU", "RU"}, {"EN", "EN"},
                              {"lower case", "ru"},     {"stored as an int", std::nullopt, true}};
    struct Case { LanguageDefault rule; const char* rule_name; const char* read[6]; };
    // The int column sets two rules apart: RussianWhenEmpty falls back to RU there, while
    // EnglishWhenAbsent does not give EN, since the key exists.
    const Case cases[] = {
        {LanguageDefault::None, "None", {"", "", "RU", "EN", "ru", ""}},
        {LanguageDefault::RussianWhenEmpty, "RussianWhenEmpty", {"RU", "RU", "RU", "EN", "ru", "RU"}},
        {LanguageDefault::EnglishWhenAbsent, "EnglishWhenAbsent", {"EN", "", "RU", "EN", "ru", ""}},
    };
    for (const Case& c : cases) {
        for (std::size_t s = 0; s < std::size(kStates); ++s) {
            auto store = OpenMemoryStore();
            if (kStates[s].asInt) store->SetInt(keys::kLanguage, 1);
            else if (kStates[s].code) store->SetString(keys::kLanguage, *kStates[s].code);
            EXPECT_EQ(ReadLanguageCode(*store, c.rule), c.read[s]) << c.rule_name << ", key " << kStates[s].what;
            EXPECT_EQ(store->HasKey(keys::kLanguage), kStates[s].code || kStates[s].asInt) << "reading wrote the key";
        }
    }
}

TEST(Language, OnlyTheExactCodesSpeakALanguage) {
    EXPECT_EQ(LanguageOf("RU"), Language::Russian);
    EXPECT_EQ(LanguageOf("EN"), Language::English);
    for (const char* other : {"", "ru", "en", "RU ", "DE"}) EXPECT_EQ(LanguageOf(other), Language::Other) << '"' << other << '"';
}

TEST(Texts, LookUpTheRowInTheLanguageInForce) {
    struct Case { TextId id; Language language; std::optional<int> n; std::optional<std::string> text; };
    const Case cases[] = {
        {Tx("rating.later"), Language::Russian, std::nullopt, "позже"},
        {Tx("rating.later"), Language::English, std::nullopt, "later"},
        {Tx("rating.later"), Language::Other, std::nullopt, std::nullopt},
        {Tx("slot.saved"), Language::Russian, 3, "Ячейка 3 записана"},
        {Tx("slot.saveQuestion"), Language::English, 8, "Save the game in cell 8?"},
        {Tx("slot.empty"), Language::Other, 1, std::nullopt},
        {Tx("item.Vodka"), Language::English, std::nullopt, "Water 40"},
    };
    for (const Case& c : cases) {
        const TextRow& row = kTextRows[c.id.Row()];
        // A case with a number needs the overload that puts it into the text: 3 gives "Ячейка 3
        // записана".
        const auto text = c.n ? Localised(c.id, c.language, *c.n) : Localised(c.id, c.language);
        EXPECT_EQ(text, c.text) << row.id << " in language " << static_cast<int>(c.language);
    }
}

TEST(Texts, ANameKnownOnlyWhileRunningFindsItsRowOrNothing) {
    EXPECT_EQ(TextId::Find("slot.plain"), Tx("slot.plain"));
    EXPECT_EQ(TextId::Find("slot.Plain"), std::nullopt);
    EXPECT_EQ(TextId::Find(""), std::nullopt);
}

}  // namespace
}  // namespace lt::test
