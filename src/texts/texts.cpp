/*
 * Finds a text row by its name at run time, and turns a row and a language into an owned string.
 * The numbered Localised builds on the plain one, so both give nothing for Language::Other.
 */
#include "texts/texts.h"

namespace lt {

std::optional<TextId> TextId::Find(std::string_view id) {
    for (std::size_t i = 0; i < std::size(kTextRows); ++i)
        if (kTextRows[i].id == id) return TextId(i);
    return std::nullopt;
}

std::optional<std::string> Localised(TextId id, Language language) {
    const TextRow& row = kTextRows[id.Row()];
    switch (language) {
    case Language::Russian: return std::string(row.russian);
    case Language::English: return std::string(row.english);
    case Language::Other: break;
    }
    return std::nullopt;
}

std::optional<std::string> Localised(TextId id, Language language, int n) {
    std::optional<std::string> text = Localised(id, language);
    if (!text) return text;
    constexpr std::string_view kNumber = "{n}";
    const std::string digits = std::to_string(n);
    // The search resumes after the digits just written, so inserted text is never scanned again;
    // with n = 12, "Cell {n}" becomes "Cell 12".
    for (std::size_t at = text->find(kNumber); at != std::string::npos; at = text->find(kNumber, at + digits.size()))
        text->replace(at, kNumber.size(), digits);
    return text;
}

}  // namespace lt
