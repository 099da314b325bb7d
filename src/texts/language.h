#pragma once
// The language the game speaks, read from the stored code "Langvich" ("RU" or "EN").
// Each reader keeps its own rule for a code that is not set; any code other than "RU"
// and "EN" speaks neither language, and the texts the level gives stay.
#include <string>
#include <string_view>

namespace lt {

class Store;

enum class Language { Other, Russian, English };

// What a reader takes when no language is stored.
enum class LanguageDefault {
    None,               // the stored code as it is ("" when absent)
    RussianWhenEmpty,   // "" (absent or stored empty) reads as "RU"
    EnglishWhenAbsent,  // an absent key reads as "EN"; a stored "" stays ""
};

inline constexpr std::string_view kRussianCode = "RU";
inline constexpr std::string_view kEnglishCode = "EN";

// The code a reader keeps in its `Langvich` field. Nothing is written to the store.
std::string ReadLanguageCode(const Store& store, LanguageDefault rule);

// "RU" and "EN" exactly; anything else (case counts) is Other.
Language LanguageOf(std::string_view code);

}  // namespace lt
