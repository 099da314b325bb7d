/*
 * Catches an absent key before the read and an empty code after it, so under EnglishWhenAbsent a
 * code stored empty passes through unchanged and LanguageOf turns it into Other.
 */
#include "texts/language.h"

#include "persistence/keys.h"
#include "platform/store/store.h"

namespace lt {

std::string ReadLanguageCode(const Store& store, LanguageDefault rule) {
    if (rule == LanguageDefault::EnglishWhenAbsent && !store.HasKey(keys::kLanguage)) return std::string(kEnglishCode);
    std::string code = store.GetString(keys::kLanguage);
    if (rule == LanguageDefault::RussianWhenEmpty && code.empty()) return std::string(kRussianCode);
    return code;
}

Language LanguageOf(std::string_view code) {
    if (code == kRussianCode) return Language::Russian;
    if (code == kEnglishCode) return Language::English;
    return Language::Other;
}

}  // namespace lt
