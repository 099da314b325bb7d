/*
 * Keeps the main menu's language, its slider and the stored code in step. A change comes from the
 * slider, polled each frame, or from a named operation; both end in Switch, which updates the
 * labels, the consent panel and the store together. RU and EN only refill the menu's own labels.
 * `lg` is true while English is set, and comparing it with the slider shows whether the player has
 * moved it.
 */
#include "presentation/menu_langvich.h"

#include "persistence/keys.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

namespace {
// The main menu's texts, slot by slot.
constexpr TextId kMenuTexts[MenuLangvich::kTexts] = {
    Tx("menu.newGame"), Tx("menu.loadGame"), Tx("menu.settings"), Tx("menu.info"),
    Tx("menu.newGame"), Tx("menu.newGameQuestion"), Tx("menu.yes"), Tx("menu.no"),
    Tx("menu.settings"), Tx("menu.moreSettings"), Tx("menu.graphicQuality"), Tx("menu.ok"),
    Tx("menu.volume"), Tx("menu.ok"), Tx("menu.language"), Tx("menu.ok"),
    Tx("menu.back"), Tx("menu.graphics"), Tx("menu.language"), Tx("menu.volume"),
    Tx("menu.other"), Tx("menu.privacyPolicy"), Tx("menu.loadGame"), Tx("menu.back"),
    Tx("menu.inDevelopment"), Tx("menu.back"), Tx("menu.tapToOpen"), Tx("menu.newsBlog"),
    Tx("menu.otherGames"), Tx("menu.gameHelp"), Tx("menu.info"), Tx("menu.loading"),
};
}  // namespace

void MenuLangvich::Operations(OperationList& ops) {
    ops("SmenRu", [this] { SmenRu(); });
    ops("SmenEn", [this] { SmenEn(); });
    ops("RU", [this] { RU(); });
    ops("EN", [this] { EN(); });
    ops("BetaClouse", [this] { BetaClouse(); });
}

void MenuLangvich::OnStart() {
    Store& store = *Svc().store;
    // With nothing stored, only the field is set here: no label is filled and nothing is written
    // to the store.
    if (!store.HasKey(keys::kLanguage)) {
        Langvich = std::string(kEnglishCode);
        return;
    }
    Langvich = store.GetString(keys::kLanguage);
    switch (LanguageOf(Langvich)) {
    case Language::Russian:
        // The flag and the slider are set to agree, so the next OnUpdate does not take the
        // restored language for a change and run a full switch.
        lg = false;
        sl->SetValue(1);
        RU();
        break;
    case Language::English:
        lg = true;
        sl->SetValue(0);
        EN();
        break;
    case Language::Other: break;
    }
}

void MenuLangvich::OnUpdate() {
    const float value = sl->Value();
    // Acts only when the slider disagrees with the flag: 1 while English is set, or 0 while
    // Russian is. Values in between change nothing.
    if (value == 1 && lg) {
        SmenRu();
        lg = false;
    } else if (value == 0 && !lg) {
        SmenEn();
        lg = true;
    }
}

void MenuLangvich::SmenRu() { Switch(Language::Russian); }
void MenuLangvich::SmenEn() { Switch(Language::English); }
void MenuLangvich::RU() { Fill(Language::Russian); }
void MenuLangvich::EN() { Fill(Language::English); }

void MenuLangvich::BetaClouse() {
    bt1->SetActive(false);
    bt2->SetActive(false);
}

void MenuLangvich::Switch(Language language) {
    const bool english = language == Language::English;
    const std::string code(english ? kEnglishCode : kRussianCode);
    // Both must move together when the switch comes from an operation. With the slider left at 0
    // and `lg` now false after SmenRu, the next OnUpdate would switch straight back to English.
    lg = english;
    sl->SetValue(english ? 0 : 1);
    Fill(language);
    pl->Langvich = code;
    if (english) pl->EN();
    else pl->RU();
    Langvich = code;
    Svc().store->SetString(keys::kLanguage, code);
}

// A slot the level leaves empty (null) is one whose panel this menu does not have.
void MenuLangvich::Fill(Language language) {
    // Labels and texts are paired by position, and labels past the end of the table keep the
    // level's text.
    for (std::size_t i = 0; i < text.Size() && i < std::size(kMenuTexts); ++i)
        if (Text* label = text.items[i].Get()) label->text = *Localised(kMenuTexts[i], language);
}

}  // namespace lt
