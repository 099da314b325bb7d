#pragma once
// The main menu's language switch: a slider (1 Russian, 0 English) and the menu's 32
// texts. Moving the slider to an end switches the language at once, stores it and tells
// the consent panel. Before the first frame it shows the stored language; with none
// stored it waits for the consent panel, which switches the menu to English.
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/consent_language.h"
#include "texts/language.h"

namespace lt {

class MenuLangvich : public Component {
public:
    LT_COMPONENT_TYPE(MenuLangvich)

    static constexpr int kTexts = 32;

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;

    // ---- Operations ----
    void SmenRu();      // switch to Russian: slider, texts, consent panel, store
    void SmenEn();      // switch to English
    void RU();          // fills the texts in Russian only
    void EN();          // fills the texts in English only
    void BetaClouse();  // hides the notice and its close button

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Langvich", Langvich);
        v("text", text);
        v("sl", sl);
        v("lg", lg);
        v("pl", pl);
        v("bt1", bt1);
        v("bt2", bt2);
    }
    std::string Langvich;             // the language in force in this menu
    LinkList<Text> text;              // the menu's text slots, in the table's order
    Link<Slider> sl;                  // 1 Russian, 0 English
    bool lg = false;                  // English is in force
    Link<ConsentLanguageBase> pl;     // follows every change
    Link<GameObject> bt1, bt2;        // a notice and its close button

private:
    void Switch(Language language);
    void Fill(Language language);
};

}  // namespace lt
