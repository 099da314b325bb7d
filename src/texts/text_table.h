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
    // A save naming a level this version lacks (edited by hand, or from a later version).
    {"slot.levelMissing", "Ячейка {n} сохранена на уровне, которого нет в этой версии игры",
     "Cell {n} was saved in a level this version of the game does not have"},

    // The items as the bag names them, by object name (none: an empty slot).
    {"item.none", "Нет Фото", "No photo"},
    {"item.Fonar", "Фонарь", "Lamp"},
    {"item.Lom", "Урановый Лом", "Uranium Scrap"},
    {"item.Vodka", "Вода 40", "Water 40"},
    {"item.skotch", "Скотч", "Scotch tape"},

    // Shown while nothing the player does can be saved.
    {"store.savingOff", "Сохранение выключено: папка данных закрыта для записи или диск заполнен",
     "Saving is off: the data folder cannot be written or the disk is full"},

    // The rating prompt: the question and its three answers.
    {"rating.question", "Понравилось приложение?\nПомогите его развитию отзывом\nна Google Play",
     "Like the app?\nHelp the development.\nLeave feedback on Google Play"},
    {"rating.rate", "оценить", "estimate"},
    {"rating.later", "позже", "later"},
    {"rating.never", "никогда", "never"},

    // The main menu's panels, as the language switch fills them.
    {"menu.newGame", "НОВАЯ ИГРА", "NEW GAME"},
    {"menu.loadGame", "ЗАГРУЗИТЬ ИГРУ", "LOADING GAME"},
    {"menu.settings", "НАСТРОЙКИ", "SETTINGS"},
    {"menu.info", "ИНФОРМАЦИЯ", "INFO"},
    {"menu.newGameQuestion", "НАЧАТЬ НОВУЮ ИГРУ?", "START A NEW GAME?"},
    {"menu.yes", "ДА", "YES"},
    {"menu.no", "НЕТ", "NO"},
    {"menu.moreSettings", "Другие настройки доступны во время игры.", "Other settings are available during the game."},
    {"menu.graphicQuality", "КАЧЕСТВО ГРАФИКИ", "GRAPHIC QUALITY"},
    {"menu.ok", "ОК", "OK"},
    {"menu.volume", "ГРОМКОСТЬ", "VOLUME"},
    {"menu.language", "ЯЗЫК", "LANGUAGES"},
    {"menu.back", "НАЗАД", "BACK"},
    {"menu.graphics", "ГРАФИКА", "GRAPHICS"},
    {"menu.other", "ДРУГОЕ", "OTHER"},
    {"menu.privacyPolicy", "ПОЛИТИКА КОНФИДЕНЦИАЛЬНОСТИ", "PRIVACY POLICY"},
    {"menu.inDevelopment", "СИСТЕМА В РАЗРАБОТКЕ", "System in development"},
    {"menu.tapToOpen", "НАЖМИТЕ, ЧТО БЫ ОТКРЫТЬ", "CLICKING OPENS A LINK"},
    {"menu.newsBlog", "НОВОСТНОЙ БЛОГ", "NEWS BLOG"},
    {"menu.otherGames", "ДРУГИЕ ИГРЫ", "OTHER GAMES"},
    {"menu.gameHelp", "ПОМОЩЬ", "GAME HELP"},
    {"menu.loading", "ЗАГРУЗКА...", "LOADING..."},

    // The game levels' panels: the bag, the pause menu, its settings and questions.
    {"game.back", "НАЗАД", "BACK"},
    {"game.throwAway", "Выбросить", "Throw away"},
    {"game.take", "Взять", "Take"},
    {"game.menu", "меню", "MENU"},
    {"game.sensitivity", "Чув-сть", "Rotation sensitivity"},
    {"game.save", "СОХРАНИТЬ", "SAVE"},
    {"game.saving", "сохр-ния", "Preservation"},
    {"game.volume", "ГРОМКОСТЬ", "VOLUME"},
    {"game.yes", "Да", "Yes"},
    {"game.no", "Нет", "No"},
    {"game.loading", "Загрузка...", "Loading..."},
    {"game.toMainMenu", "Выйти в главное меню?", "Go to the main menu?"},
    {"game.controlMode", "Сменить режим управления", "Change control mode"},

    // The game levels' second set of panels: admin mode, graphics, the advert offers, death.
    {"game.adminMode", "ADMIN MODE", "ADMIN MODE"},
    {"game.graphics", "ГРАФИКА", "GRAPHICS"},
    {"game.bright", "ЯРКОСТЬ", "BRIGHT"},
    {"game.noclipOffer", "Уникальная возможность летать сквозь стены на большой скорости. Активировать просмотрев всего один рекламный ролик. ",
     "A unique opportunity, fly through walls at high speed. Activate viewing just one commercial."},
    {"game.clickToStart", "НАЖМИТЕ ЧТО БЫ НАЧАТЬ", "CLICK HERE TO START"},
    {"game.lightOffer", "Подсвети всю локацию одним просмотром рекламного ролика.", "Illuminate the entire location by watching one commercial."},
    {"game.on", "ВКЛ", "ON"},
    {"game.off", "ВЫКЛ", "OFF"},
    {"game.youDie", "ВЫ УМЕРЛИ", "YOU DIE"},
    {"game.newGame", "НОВАЯ\nИГРА", "NEW\nGAME"},
    {"game.secondChance", "ВТОРОЙ ШАНС\nADS", "SECOND CHANCE\nADS"},

    // Picking up: the name of the item within reach is followed by how to take it, and a
    // pick-up's caption leads with the first.
    {"hint.tapToTake", "коснитесь, чтобы взять", "tap to pick up"},
    {"hint.pickedUp", "Взято:", "Picked up:"},

    // The simulated adverts' overlay: its title over the seconds left, and its buttons.
    {"advert.title", "Реклама", "Advertisement"},
    {"advert.skip", "Пропустить", "Skip"},
    {"advert.visit", "Перейти к рекламодателю", "Visit the advertiser"},
    {"advert.rewardEarned", "Награда получена", "Reward earned"},

    // Picture quality, lowest first.
    {"quality.0", "ОЧЕНЬ ПЛОХАЯ", "VERY BAD"},
    {"quality.1", "ПЛОХАЯ", "BAD"},
    {"quality.2", "НИЗКАЯ", "LOW"},
    {"quality.3", "СРЕДНЯЯ", "MEDIUM"},
    {"quality.4", "ХОРОШАЯ", "GOOD"},
    {"quality.5", "ОЧЕНЬ ХОРОШАЯ", "VERY GOOD"},

    // The hints of the game levels' settings.
    {"hint.brightness", "Пожалуйста настройте яркость", "Please adjust the brightness"},
    {"hint.controls", "В этом меню вы может настроить режим управления и чувствительность управления.\nДля переключения используйте стрелки.",
     "In this menu you can adjust the control mode and control sensitivity.\nTo switch, use the arrows."},

    // The settings panel's page titles.
    {"settings.sounds", "ЗВУКИ", "SOUNDS"},
    {"settings.sensitivity", "Чув-сть", "Rotation sensitivity"},
    {"settings.language", "ЯЗЫК", "LANGUAGE"},

    // The privacy consent panel: the sentence, the policy link, agree, refuse.
    {"consent.sentence", "Что бы продолжить, вы должны быть согласны с нашей", "To continue, you must agree with our"},
    {"consent.policy", "политикой конфиденциальности", "privacy policy"},
    {"consent.agree", "Согласен", "I agree"},
    {"consent.refuse", "Не согласен", "I do not agree"},
};

}  // namespace lt
