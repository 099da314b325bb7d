/*
 * Shows a one-time hint and puts localised text on two explanation panels. Whether the hint is
 * still due is read from the store at start and kept in b, so a reset by ObnulNew after that read
 * counts only from the next start.
 */
#include "menus/brightness_hint.h"

#include "persistence/keys.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

void InfoCthoEstSvet::Operations(OperationList& ops) {
    ops("Off", [this] { Off(); });
    ops("Okeyy", [this] { Okeyy(); });
}

void InfoCthoEstSvet::OnStart() {
    Store& store = *Svc().store;
    b = store.GetInt(keys::kBrightnessHintShown) != 1;
    Langvich = ReadLanguageCode(store, LanguageDefault::None);
    // Without a text for this language the label keeps the one it has.
    if (auto text = Localised(Tx("hint.brightness"), LanguageOf(Langvich))) lang->text = *text;
}

void InfoCthoEstSvet::Off() {
    if (!b) return;
    Info->SetActive(true);
    Seti->SetActive(true);
    // Stored on showing, not in Okeyy, so a hint never dismissed still counts as shown.
    Svc().store->SetInt(keys::kBrightnessHintShown, 1);
    b = false;
}

void InfoCthoEstSvet::Okeyy() { Info->SetActive(false); }

void ObnulNew::OnStart() { Svc().store->SetInt(keys::kBrightnessHintShown, 0); }

void Okey::Operations(OperationList& ops) { ops("Dert", [this] { Dert(); }); }

void Okey::OnStart() {
    Langvich = ReadLanguageCode(*Svc().store, LanguageDefault::None);
    if (auto text = Localised(Tx("hint.controls"), LanguageOf(Langvich))) lang->text = *text;
}

}  // namespace lt
