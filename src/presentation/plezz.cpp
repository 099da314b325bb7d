/*
 * Counts a timer down in fixed steps and shows the panel once it drops below zero. OnStart resumes
 * a positive stored timer or draws a new one, and the count moves only while both T and Neverno
 * hold. The three answers close the panel, and of these only Pothe restarts the count.
 */
#include "presentation/plezz.h"

#include "persistence/keys.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/text.h"
#include "texts/texts.h"

namespace lt {

namespace {
// The question, rate, later, never: the order of `lang`.
constexpr TextId kPromptTexts[] = {Tx("rating.question"), Tx("rating.rate"), Tx("rating.later"), Tx("rating.never")};
}  // namespace

void Plezz::Operations(OperationList& ops) {
    ops("Ocenit", [this] { Ocenit(); });
    ops("Pothe", [this] { Pothe(); });
    ops("Never", [this] { Never(); });
    ops("Sava", [this] { Sava(); });
}

void Plezz::OnStart() {
    Store& store = *Svc().store;
    Timmer = store.GetFloat(keys::kRatingTimer);
    // A timer stored after the prompt appeared is below zero, so it fails this test and a new one
    // is drawn.
    if (Timmer > 0) T = true;
    else Timmer = Svc().random->Range(ot, dov);
    Neverno = store.GetInt(keys::kRatingNever) != 1;
    Langvich = ReadLanguageCode(store, LanguageDefault::None);
    FillLocalised(lang, kPromptTexts, LanguageOf(Langvich));
}

void Plezz::OnFixedUpdate() {
    if (!Neverno || !T) return;
    Timmer -= speed * Svc().time->delta;
    if (Timmer < 0) {
        Thi->SetActive(true);
        T = false;
    }
}

void Plezz::Ocenit() {
    Svc().store->SetInt(keys::kRatingNever, 1);
    App& app = *Svc().app;
    app.OpenUrl(app.Settings().Get("url.storePage"));
    Thi->SetActive(false);
}

void Plezz::Pothe() {
    Svc().store->SetInt(keys::kRatingNever, 0);
    // With ot 100 and dov 200 the new countdown lies between 145 and 245.
    Timmer = Svc().random->Range(ot + kLaterDelay, dov + kLaterDelay);
    Thi->SetActive(false);
    T = true;
}

void Plezz::Never() {
    Svc().store->SetInt(keys::kRatingNever, 1);
    Neverno = false;
    Thi->SetActive(false);
}

void Plezz::Sava() { Svc().store->SetFloat(keys::kRatingTimer, Timmer); }

}  // namespace lt
