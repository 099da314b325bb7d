/*
 * Runs a menu made of camera viewpoints: a control's operation switches objects through a row of a
 * state table and, for the four panels, leaves a number in MenuVibor that later fixed steps turn
 * into camera movement. OnFixedUpdate runs either Fade or Fly, chosen by actFon, so a flight asked
 * for during the fade waits until it ends. OnStart has to come before the first flight, since it
 * measures the distances Fly divides by. The graphics arrows change only namberGraf and the name
 * on show; the choice reaches the renderer and the store through GraOK.
 */
#include "menus/new_menu.h"

#include <algorithm>
#include <cmath>

#include "persistence/keys.h"
#include "platform/loop/time.h"
#include "platform/render/renderer.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "texts/texts.h"

namespace lt {

namespace {
// The methods below pick these rows by position, so their order matters: an opening row, then its
// closing one. The dashes leave the other panels' objects as they are.
constexpr MenuState kPanels[] = {
    {"open new game", "AAAA--------------"},  {"close new game", "IIII--------------"},
    {"open load", "----AAA-----------"},      {"close load", "----III-----------"},
    {"open settings", "-------AAAAAAAA---"},  {"close settings", "-------IIIIIIII---"},
    {"open info", "---------------AAA"},      {"close info", "---------------III"},
};
static_assert(StatesFit(kPanels, NewMenu::kPanelEntries));

// No row has a dash, so showing one sub-panel also hides the other three: "volume" shows entries 4
// to 6 and hides 0 to 3 and 7 to 11.
constexpr MenuState kSubPanels[] = {
    {"graphics", "IAAAIIIIIIII"},
    {"volume", "IIIIAAAIIIII"},
    {"languages", "IIIIIIIAAAAA"},
    {"other", "AIIIIIIIIIII"},
};
static_assert(StatesFit(kSubPanels, NewMenu::kSettingsEntries));

// Indexed by quality level. The count taken from it is where the arrows wrap, so a name added here
// is also a level added to the stepping.
constexpr TextId kQualityNames[] = {Tx("quality.0"), Tx("quality.1"), Tx("quality.2"),
                                    Tx("quality.3"), Tx("quality.4"), Tx("quality.5")};
constexpr int kQualities = static_cast<int>(std::size(kQualityNames));

float Between(const Link<GameObject>& a, const Link<GameObject>& b) {
    return Distance(a->transform.Position(), b->transform.Position());
}
}  // namespace

void NewMenu::Operations(OperationList& ops) {
    ops("PlayGame", [this] { PlayGame(); });
    ops("Load", [this] { Load(); });
    ops("Settings", [this] { Settings(); });
    ops("Info", [this] { Info(); });
    ops("BackPlayGame", [this] { BackPlayGame(); });
    ops("BackLoad", [this] { BackLoad(); });
    ops("BackSettings", [this] { BackSettings(); });
    ops("BackInfo", [this] { BackInfo(); });
    ops("NewGameRequest", [this] { NewGameRequest(); });
    ops("PlayNewGame", [this] { PlayNewGame(); });
    ops("Graf", [this] { Graf(); });
    ops("Volum", [this] { Volum(); });
    ops("Lang", [this] { Lang(); });
    ops("Other", [this] { Other(); });
    ops("GrafMin", [this] { GrafMin(); });
    ops("GrafPlas", [this] { GrafPlas(); });
    ops("GraOK", [this] { GraOK(); });
    ops("GraSet", [this] { GraSet(); });
    ops("Переход", [this] { Переход(); });
}

void NewMenu::OnStart() {
    Store& store = *Svc().store;
    if (store.HasKey(keys::kQuality)) {
        namberGraf = store.GetInt(keys::kQuality);
    } else {
        namberGraf = kFirstStartQuality;
        store.SetInt(keys::kQuality, namberGraf);
    }
    Svc().renderer->SetQuality(namberGraf);
    // GraSet picks the name by Langvich, so the language has to be read before it.
    Langvich = ReadLanguageCode(store, LanguageDefault::EnglishWhenAbsent);
    GraSet();
    // The full length of each route, taken once; Fly sets the distance left against it to tell how
    // far the turn has got.
    poPl = Between(pointGlav, pointGame);
    poLd = Between(pointGlav, pointLoad);
    poIn = Between(pointGlav, pointInfo);
    poSt = Between(pointGlav, pointSettings);
}

// vibor is a row number in Fly, odd to open and even to close: Load passes 3, BackLoad 2.
void NewMenu::Panel(const MenuState& state, bool open, int vibor) {
    Fon->SetActive(open);
    ApplyStates(scenObject, state);
    MenuVibor = vibor;
}

void NewMenu::PlayGame() { Panel(kPanels[0], true, 1); }
void NewMenu::BackPlayGame() { Panel(kPanels[1], false, 0); }
void NewMenu::Load() { Panel(kPanels[2], true, 3); }
void NewMenu::BackLoad() { Panel(kPanels[3], false, 2); }
void NewMenu::Settings() { Panel(kPanels[4], true, 5); }
void NewMenu::BackSettings() { Panel(kPanels[5], false, 4); }
void NewMenu::Info() { Panel(kPanels[6], true, 7); }
void NewMenu::BackInfo() { Panel(kPanels[7], false, 6); }

void NewMenu::NewGameRequest() { Svc().store->SetString(keys::kSlotRequest, keys::kNewGameRequest); }
void NewMenu::PlayNewGame() { Svc().app->LoadLevel(1); }

void NewMenu::Graf() { ApplyStates(settings, kSubPanels[0]); }
void NewMenu::Volum() { ApplyStates(settings, kSubPanels[1]); }
void NewMenu::Lang() { ApplyStates(settings, kSubPanels[2]); }
void NewMenu::Other() { ApplyStates(settings, kSubPanels[3]); }

void NewMenu::GrafMin() {
    // Wraps at the low end: 3 becomes 2, 0 becomes 5.
    namberGraf = namberGraf <= 0 ? kQualities - 1 : namberGraf - 1;
    GraSet();
}

void NewMenu::GrafPlas() {
    namberGraf = namberGraf >= kQualities - 1 ? 0 : namberGraf + 1;
    GraSet();
}

void NewMenu::GraOK() {
    Svc().renderer->SetQuality(namberGraf);
    Svc().store->SetInt(keys::kQuality, namberGraf);
}

void NewMenu::GraSet() {
    // The level may come straight from the store, so a number outside 0 to 5 leaves the text alone
    // instead of reading past the names.
    if (namberGraf < 0 || namberGraf >= kQualities) return;
    if (auto name = Localised(kQualityNames[namberGraf], LanguageOf(Langvich))) Grafics->text = *name;
}

void NewMenu::Переход() {
    // alphaFon is not refilled here: the fade goes on from the value it holds.
    actFon = true;
    if (menu) menu->SetActive(true);
}

void NewMenu::OnFixedUpdate() {
    const float step = Svc().time->fixedDelta;
    if (actFon) Fade(step);
    else Fly(step);
}

void NewMenu::Fade(float step) {
    // With speedFon at 255 and a step of 0.02, each step takes off 5.1.
    if (alphaFon > 1) alphaFon -= speedFon * step;
    if (alphaFon <= 1) {
        // Exactly 0 makes the turn below end on pointGlav's own rotation; clearing actFon hands
        // the next fixed step to Fly.
        alphaFon = 0;
        fon->color = {colorFon.r, colorFon.g, colorFon.b, 0};
        block->SetActive(false);
        actFon = false;
    }
    // The turn follows the overlay: alphaFon 127.5 gives tm 50, halfway from pointGlavRot to
    // pointGlav, and 0 gives pointGlav.
    tm = alphaFon * 100 / 255;
    Camera->transform.SetRotation(Lerp(pointGlav->transform.Rotation(), pointGlavRot->transform.Rotation(), tm / 100));
    fon->color = {colorFon.r, colorFon.g, colorFon.b, std::clamp(std::floor(alphaFon), 0.0f, 255.0f) / 255};
}

void NewMenu::Fly(float step) {
    struct Row {
        Link<GameObject> NewMenu::*target;
        float NewMenu::*reference;
        Link<GameObject> NewMenu::*from;
        Link<GameObject> NewMenu::*to;
    };
    // Indexed by MenuVibor: even rows lead back to pointGlav, odd rows away from it, and both rows
    // of a pair share one distance. Member pointers let one static table serve whichever menu
    // object is running.
    static const Row kRows[] = {
        {&NewMenu::pointGlav, &NewMenu::poPl, &NewMenu::pointGame, &NewMenu::pointGlav},
        {&NewMenu::pointGame, &NewMenu::poPl, &NewMenu::pointGlav, &NewMenu::pointGame},
        {&NewMenu::pointGlav, &NewMenu::poLd, &NewMenu::pointLoad, &NewMenu::pointGlav},
        {&NewMenu::pointLoad, &NewMenu::poLd, &NewMenu::pointGlav, &NewMenu::pointLoad},
        {&NewMenu::pointGlav, &NewMenu::poSt, &NewMenu::pointSettings, &NewMenu::pointGlav},
        {&NewMenu::pointSettings, &NewMenu::poSt, &NewMenu::pointGlav, &NewMenu::pointSettings},
        {&NewMenu::pointGlav, &NewMenu::poIn, &NewMenu::pointInfo, &NewMenu::pointGlav},
        {&NewMenu::pointInfo, &NewMenu::poIn, &NewMenu::pointGlav, &NewMenu::pointInfo},
    };
    if (MenuVibor < 0 || MenuVibor >= static_cast<int>(std::size(kRows))) return;
    const Row& row = kRows[MenuVibor];
    Transform& cam = Camera->transform;
    const Vec3 target = (this->*row.target)->transform.Position();
    const float d = Distance(cam.Position(), target);
    // Within DistVozv of the target the position is left alone; the rotation is still set each
    // step.
    if (d > DistVozv) cam.SetPosition(MoveTowards(cam.Position(), target, speed * step));
    const float reference = this->*row.reference;
    // Per cent of the route covered: with a reference of 4 and 1 left, p is 75 and the turn is
    // three quarters done. A zero-length route counts as complete, which avoids dividing by zero.
    // A camera farther off than the reference gives a negative p, which the clamp holds at 0.
    const float p = reference > 0 ? 100 - d * 100 / reference : 100;
    cam.SetRotation(Lerp((this->*row.from)->transform.Rotation(), (this->*row.to)->transform.Rotation(),
                         std::clamp(p / 100, 0.0f, 1.0f)));
}

}  // namespace lt
