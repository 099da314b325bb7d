#include "presentation/save_notice.h"

#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

void SaveNotice::OnUpdate() {
    Store& store = *Svc().store;
    const bool off = !store.Saving();
    if (banner->ActiveSelf() != off) banner->SetActive(off);
    if (!off) return;
    // Another language code still gets words: a silent notice tells nobody anything.
    const Language language = LanguageOf(ReadLanguageCode(store, LanguageDefault::RussianWhenEmpty));
    label->text = *Localised(Tx("store.savingOff"), language == Language::Other ? Language::Russian : language);
}

}  // namespace lt
