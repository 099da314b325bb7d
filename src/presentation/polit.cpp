/*
 * Settles the menu's language at start, then shows the consent panel unless the stored answer is
 * the agreed one. RU and EN set the code together with the four texts, and Es later passes that
 * code to the film and the store. No drops the stored answer, so the next start asks again.
 */
#include "presentation/polit.h"

#include "persistence/keys.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

namespace {
// The order of `text`.
constexpr TextId kConsentTexts[] = {Tx("consent.sentence"), Tx("consent.policy"), Tx("consent.agree"),
                                    Tx("consent.refuse")};
// StartMenuZastavka::OnStart compares the same key with its own "Yes", so the two spellings must
// stay equal or a tap no longer skips the film.
constexpr const char* kAgreed = "Yes";

}  // namespace

void polit::Operations(OperationList& ops) {
    ops("Es", [this] { Es(); });
    ops("No", [this] { No(); });
    ops("Open", [this] { Open(); });
    ops("URL", [this] { URL(); });
    ops("RU", [this] { RU(); });
    ops("EN", [this] { EN(); });
}

void polit::OnStart() {
    Store& store = *Svc().store;
    if (store.HasKey(keys::kLanguage)) {
        Langvich = store.GetString(keys::kLanguage);
        if (Langvich == kRussianCode) {
            ml->SmenRu();
            RU();
        } else if (Langvich == kEnglishCode) {
            ml->SmenEn();
            EN();
        }
    } else {
        ml->SmenEn();  // stores "EN"
        Langvich = kEnglishCode;
        EN();
    }
    if (store.GetString(keys::kPrivacyPolicy) != kAgreed) Policy->SetActive(true);
}

void polit::Es() {
    Store& store = *Svc().store;
    store.SetString(keys::kPrivacyPolicy, kAgreed);
    // Язык() chooses its lines by the film's own Langvich, so this copy has to come first.
    smz->Langvich = Langvich;
    smz->Язык();
    store.SetString(keys::kLanguage, Langvich);
    Policy->SetActive(false);
    Cameric->SetActive(false);
}

void polit::No() {
    Svc().store->DeleteKey(keys::kPrivacyPolicy);
    Policy->SetActive(true);
    Svc().app->Quit();
}

void polit::Open() {
    Policy->SetActive(true);
    Cameric->SetActive(true);
}

void polit::URL() { Svc().app->OpenUrl(Svc().app->Settings().Get("url.privacyPolicy")); }

void polit::RU() {
    Langvich = kRussianCode;
    FillLocalised(text, kConsentTexts, Language::Russian);
}

void polit::EN() {
    Langvich = kEnglishCode;
    FillLocalised(text, kConsentTexts, Language::English);
}

}  // namespace lt
