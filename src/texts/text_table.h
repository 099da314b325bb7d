#pragma once
// Every language-dependent text of the game, one row each: its name, the Russian and the
// English wording. "{n}" stands for a number filled in when the text is shown (a slot
// number). A new text is a new row here; code names it with Tx("name"), which refuses
// a name the table lacks when it compiles.
#include <string_view>

namespace lt {

struct TextRow {
    std::string_view id;
    std::string_view russian;
    std::string_view english;
};

inline constexpr TextRow kTextRows[] = {
    // Save slots: the labels of the main menu and the pause menu, and their questions.
    {"slot.saved", "Ячейка {n} записана", "Cell {n} has a save"},
    {"slot.plain", "Ячейка {n}", "Cell {n}"},
    {"slot.empty", "Ячейка {n} пуста", "Cell {n} is empty"},
    {"slot.saveQuestion", "Сохранить игру в ячейку {n}?", "Save the game in cell {n}?"},
    {"slot.loadQuestion", "Загрузить ячейку {n}?", "Download cell {n}?"},

    // The items as the bag names them, by object name (none: an empty slot).
    {"item.none", "Нет Фото", "No photo"},
    {"item.Fonar", "Фонарь", "Lamp"},
    {"item.Lom", "Урановый Лом", "Uranium Scrap"},
    {"item.Vodka", "Вода 40", "Water 40"},
    {"item.skotch", "Скотч", "Scotch tape"},

    // The rating prompt: the question and its three answers.
    {"rating.question", "Понравилось приложение?\nПомогите его развитию отзывом\nна Google Play",
     "Like the app?\nHelp the development.\nLeave feedback on Google Play"},
    {"rating.rate", "оценить", "estimate"},
    {"rating.later", "позже", "later"},
    {"rating.never", "никогда", "never"},
};

}  // namespace lt
