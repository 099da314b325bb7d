/*
 * Keeps a three-page settings panel in step with its bars, number field and stored values. OnStart
 * fills the controls from the store; from then on OnUpdate polls them every frame, applies the
 * volume and redraws the page. The operations only change fields or controls, and nothing the
 * player sets here is stored until Save.
 */
#include "menus/setings.h"

#include "menus/menu_game.h"
#include "menus/start_settings.h"
#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/math/numbers.h"
#include "platform/render/renderer.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

namespace {

constexpr int kStartQuality = 2;

// Page by page: its title and which entries of Obj it shows (the others are hidden).
struct Page {
    TextId title;
    bool shows[4];

};
constexpr Page kPageList[Setings::kPages] = {
    {Tx("settings.sounds"), {true, false, false, false}},
    {Tx("settings.sensitivity"), {false, true, true, false}},
    {Tx("settings.language"), {false, false, false, true}},
};

}  // namespace

void Setings::Operations(OperationList& ops) {
    ops("Tydi", [this] { Tydi(); });
    ops("Sydi", [this] { Sydi(); });
    ops("CanInp", [this] { CanInp(); });
    ops("GFl", [this] { GFl(); });
    ops("CanRed", [this] { CanRed(); });
    ops("Save", [this] { Save(); });
}

// Sensitivity 55 gives 0.6875 - 0.24 = 0.4475; 100 gives 1.01, which OnUpdate brings down to
// kBarStop.
float Setings::BarFor(float number) { return number / 100 / 80 * 100 - 0.2f - 0.04f; }

void Setings::OnStart() {
    Store& store = *Svc().store;
    if (store.HasKey(keys::kQuality)) {
        Svc().renderer->SetQuality(store.GetInt(keys::kQuality));
    } else {
        Svc().renderer->SetQuality(kStartQuality);
        store.SetInt(keys::kQuality, kStartQuality);
    }
    Langvich = ReadLanguageCode(store, LanguageDefault::RussianWhenEmpty);
    // Runs before the reads below, so they find a volume and a sensitivity of at least 20 even in
    // a fresh store.
    ApplyStartSettings(Svc());
    zv->SetValue(store.GetFloat(keys::kSoundVolume));
    const float senc = store.GetFloat(keys::kSensitivity);
    yt->SetValue(BarFor(senc));
    yp->SetText(SensitivityText(senc));
}

void Setings::OnUpdate() {
    if (yt->Value() > kBarStop) yt->SetValue(kBarStop);
    zvy = zv->Value();
    if (Audio* audio = Svc().audio) audio->SetMasterVolume(zvy);
    // Writes the field only while the bar is held, so typing is not overwritten; ypr is still the
    // previous frame's factor. A bar at 0.5 makes it 0.6, shown as 60.
    if (ger) yp->SetText(SensitivityText(ypr * 100));
    ypr = yt->Value() / 100 * 80 + 0.2f;
    // The language switch sits on this panel's last page: the title follows it at once.
    Langvich = ReadLanguageCode(*Svc().store, LanguageDefault::RussianWhenEmpty);
    ShowPage();
}

void Setings::ShowPage() {
    // The arrows move i without a limit, so it is wrapped here before it indexes the table: 3
    // becomes 0, -1 becomes 2.
    if (i < 0) i = kPages - 1;
    if (i > kPages - 1) i = 0;
    const Page& page = kPageList[static_cast<std::size_t>(i)];
    if (auto title = Localised(page.title, LanguageOf(Langvich))) T->text = *title;
    for (std::size_t n = 0; n < std::size(page.shows); ++n) Obj[n]->SetActive(page.shows[n]);
}

void Setings::CanRed() {
    ger = false;
    // Only a number is applied; anything else leaves the bar where it is.
    if (auto n = ParseFloat(yp->text)) {
        float number = *n;
        if (number < kLeastSensitivity) {
            yp->SetText("20");
            number = kLeastSensitivity;
        }
        yt->SetValue(BarFor(number));
    }
    ger = false;
}

void Setings::Save() {
    Store& store = *Svc().store;
    store.SetFloat(keys::kSoundVolume, zvy);
    // Text that is not a number leaves the stored sensitivity as it was.
    if (auto n = ParseFloat(yp->text)) store.SetFloat(keys::kSensitivity, *n);
}

}  // namespace lt
