#pragma once
// The privacy consent panel of the main menu: it shows until the player agrees once.
// Agreeing stores the consent and the language and starts the intro film in that
// language; refusing forgets the consent and quits the game.
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "presentation/consent_language.h"
#include "presentation/menu_langvich.h"
#include "presentation/start_menu_zastavka.h"

namespace lt {

class polit : public ConsentLanguageBase {
public:
    LT_COMPONENT_TYPE(polit)

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // ---- Operations ----
    void Es();    // agree
    void No();    // refuse: forgets the consent and quits
    void Open();  // shows the panel again
    void URL();   // opens the privacy policy's page
    void RU() override;
    void EN() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Policy", Policy);
        v("Cameric", Cameric);
        v("text", text);
        v("Langvich", Langvich);
        v("smz", smz);
        v("ml", ml);
    }
    Link<GameObject> Policy;         // the consent panel
    Link<GameObject> Cameric;        // shown and hidden together with the panel
    LinkList<Text> text;             // the sentence, the policy link, agree, refuse
    // Langvich (the panel's language) is the base's field.
    Link<StartMenuZastavka> smz;     // the intro film, started on agreeing
    Link<MenuLangvich> ml;           // the menu's language switch
};

}  // namespace lt
