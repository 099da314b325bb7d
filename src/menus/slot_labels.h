#pragma once
// The texts the menus write on the save slots and their questions, in the two languages
// the game speaks. The slot number n (1..8) stands where the digit is.
#include <string>
#include <string_view>

namespace lt::slot_text {

inline bool IsRussian(std::string_view lang) { return lang == "RU"; }
inline bool IsEnglish(std::string_view lang) { return lang == "EN"; }

// "Ячейка 3 записана" / "Cell 3 has a save"; "" for a language the game does not speak.
inline std::string Saved(std::string_view lang, int n) {
    if (IsRussian(lang)) return "Ячейка " + std::to_string(n) + " записана";
    if (IsEnglish(lang)) return "Cell " + std::to_string(n) + " has a save";
    return {};
}
// The in-game menu's empty slot: "Ячейка 3" / "Cell 3".
inline std::string Plain(std::string_view lang, int n) {
    if (IsRussian(lang)) return "Ячейка " + std::to_string(n);
    if (IsEnglish(lang)) return "Cell " + std::to_string(n);
    return {};
}
// The main menu's empty slot: "Ячейка 3 пуста" / "Cell 3 is empty".
inline std::string Empty(std::string_view lang, int n) {
    if (IsRussian(lang)) return "Ячейка " + std::to_string(n) + " пуста";
    if (IsEnglish(lang)) return "Cell " + std::to_string(n) + " is empty";
    return {};
}
// "Сохранить игру в ячейку 3?" / "Save the game in cell 3?"
inline std::string SaveQuestion(std::string_view lang, int n) {
    if (IsRussian(lang)) return "Сохранить игру в ячейку " + std::to_string(n) + "?";
    if (IsEnglish(lang)) return "Save the game in cell " + std::to_string(n) + "?";
    return {};
}
// "Загрузить ячейку 3?" / "Download cell 3?"
inline std::string LoadQuestion(std::string_view lang, int n) {
    if (IsRussian(lang)) return "Загрузить ячейку " + std::to_string(n) + "?";
    if (IsEnglish(lang)) return "Download cell " + std::to_string(n) + "?";
    return {};
}

}  // namespace lt::slot_text
