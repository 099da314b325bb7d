#pragma once
// The one lookup for the game's texts: a row of the table in the language in force.
// With a language other than Russian or English there is no text, and the caller leaves
// the level's own text as it is.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "texts/language.h"
#include "texts/text_table.h"

namespace lt {

// A row of the text table, checked when the code compiles.
class TextId {
public:
    constexpr std::size_t Row() const { return row_; }
    constexpr bool operator==(const TextId&) const = default;

    // The row named `id`; an unknown name does not compile.
    static consteval TextId Named(std::string_view id) {
        for (std::size_t i = 0; i < std::size(kTextRows); ++i)
            if (kTextRows[i].id == id) return TextId(i);
        throw "no such text in kTextRows";  // reached only while compiling: the name is misspelt
    }
    // The row for a name known only while running (a script, the console), if any.
    static std::optional<TextId> Find(std::string_view id);

private:
    constexpr explicit TextId(std::size_t row) : row_(row) {}
    std::size_t row_;
};

// Every name once, and a number in both wordings or in neither.
consteval bool TextRowsAreSound() {
    constexpr std::string_view kNumber = "{n}";
    for (std::size_t i = 0; i < std::size(kTextRows); ++i) {
        const TextRow& row = kTextRows[i];
        if (row.id.empty() || row.russian.empty() || row.english.empty()) return false;
        if ((row.russian.find(kNumber) == std::string_view::npos) != (row.english.find(kNumber) == std::string_view::npos))
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kTextRows[j].id == row.id) return false;
    }
    return true;
}
static_assert(TextRowsAreSound(), "kTextRows: a name twice, an empty wording, or \"{n}\" in one language only");

consteval TextId Tx(std::string_view id) { return TextId::Named(id); }

// The row's wording in `language`; nothing for Language::Other.
std::optional<std::string> Localised(TextId id, Language language);
// The same with "{n}" replaced by `n` in decimal.
std::optional<std::string> Localised(TextId id, Language language, int n);

// Fills the labels one row each, in order; Language::Other leaves them all. A label the
// level does not link stops the callback, as reading any missing link does.
template <class Labels>
void FillLocalised(const Labels& labels, std::span<const TextId> ids, Language language) {
    if (language == Language::Other) return;
    for (std::size_t i = 0; i < ids.size(); ++i) labels[i]->text = *Localised(ids[i], language);
}

}  // namespace lt
