/*
 * Runs the menu inside a game level by switching the entries of Set and by reading and writing
 * settings in the store. The handlers mn1, pl1, CanInp and GFl only change state, and OnUpdate
 * acts on it frame by frame: it wraps the page number, applies that page's pattern and turns the
 * bar into the look speed. OnStart must come first, because it fills the bar, the number field and
 * the control mode from the store. The look speed follows the bar, while the sensitivity that gets
 * stored follows the text of the field.
 */
#include "menus/menu_game.h"

#include <charconv>

#include "hero/docher_invent.h"
#include "hero/player_move_controller.h"
#include "menus/menu_states.h"
#include "menus/start_settings.h"
#include "persistence/keys.h"
#include "platform/math/numbers.h"
#include "platform/render/renderer.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "texts/texts.h"

namespace lt {

namespace {

// One state per page over the 15 Set entries. The four-page layout shows group C before
// group B.
constexpr MenuState kFourPages[] = {
    {"group A", "AIIIIII-IIIIIII"},  // the main-menu question keeps its state
    {"group C", "IIIAIIIIIIIIIII"},
    {"group B", "IAAIIIIIIIIIIII"},
    {"group E", "IIIIIIIIIAAIIII"},
};
constexpr MenuState kSevenPages[] = {
    {"group A", "AIIIIII-IIIIIII"},
    {"group B", "IAAIIIIII--IIII"},
    {"group C", "IIIAIIIII--IIII"},
    {"group D", "IIIIA--I-IIIIII"},  // the save panel and the save question keep their state
    {"group E", "IIIIIIIIIAAIIII"},
    {"group F", "IIIIIIIIIIIAAII"},
    {"group G", "IIIIIIIIIIIIIAA"},
};
static_assert(StatesFit(kFourPages, MenuGame::kEntries) && StatesFit(kSevenPages, MenuGame::kEntries),
              "a MenuGame page with a length or letter that does not fit");
// LastPage returns 3 and 6 as plain numbers, so a page added or removed here has to be matched
// there.
static_assert(std::size(kFourPages) == 4 && std::size(kSevenPages) == 7);

constexpr float kLookScaleMode0 = 4.6f;
constexpr float kLookScaleMode1 = 1.4f;

}  // namespace

std::string SensitivityText(float number) {
    char buf[32];
    // Seven significant digits of a float need at most 13 characters, as in "-1.234567e-38", so
    // the buffer cannot run out and the error code is not tested.
    auto res = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, 7);
    return std::string(buf, res.ptr);
}

const MenuState* MenuGame::Page(bool sevenPages, int page) {
    const std::span<const MenuState> pages = sevenPages ? std::span<const MenuState>(kSevenPages) : std::span<const MenuState>(kFourPages);
    // The pointer leads into the constant tables and stays valid for the whole run. Page -1, or
    // page 4 of the short layout, gives null, which ApplyPage skips.
    return page >= 0 && page < static_cast<int>(pages.size()) ? &pages[static_cast<std::size_t>(page)] : nullptr;
}

char MenuGame::PageRule(bool sevenPages, int page, int entry) {
    const MenuState* state = Page(sevenPages, page);
    // Out of range answers '-', the same as an entry the page leaves alone.
    if (!state || entry < 0 || entry >= kEntries) return '-';
    return state->pattern[static_cast<std::size_t>(entry)];
}

void MenuGame::Operations(OperationList& ops) {
    ops("Savil", [this] { Savil(); });
    ops.Numbered("Sa", 1, 8, [this](int n) { ChooseSlot(n); });
    ops("OnSavil", [this] { OnSavil(); });
    ops("SavDa", [this] { SavDa(); });
    ops("SavNet", [this] { SavNet(); });
    ops("ReName", [this] { ReName(); });
    ops("OpenSetings", [this] { OpenSetings(); });
    ops("mn1", [this] { mn1(); });
    ops("pl1", [this] { pl1(); });
    ops("CanInp", [this] { CanInp(); });
    ops("GFl", [this] { GFl(); });
    ops("CanRed", [this] { CanRed(); });
    ops("Salt", [this] { Salt(); });
    ops("Grafs", [this] { Grafs(); });
    ops("OpMen", [this] { OpMen(); });
    ops("RedyMen", [this] { RedyMen(); });
    ops("Men", [this] { Men(); });
}

// For 55 this gives 0.6875 - 0.24 = 0.4475, and for the least number, 20, it gives 0.01.
float MenuGame::BarFor(float number) { return number / 100 / 80 * 100 - 0.2f - 0.04f; }

void MenuGame::ApplyQuality(int level) {
    // Headless there is no renderer; the choice is still kept.
    Svc().renderer->SetQuality(level);
}

void MenuGame::OnStart() {
    Store& store = *Svc().store;
    if (store.HasKey(keys::kQuality)) {
        int q = store.GetInt(keys::kQuality);
        ApplyQuality(q);
        drp->SetValueWithoutNotify(q);
    } else {
        // With no stored choice, level 2 is written as well as applied, so the next start takes
        // the branch above.
        ApplyQuality(2);
        store.SetInt(keys::kQuality, 2);
        drp->SetValueWithoutNotify(2);
    }
    // Any stored value but 0 counts as mode 1, so one of the two look-speed lines in OnUpdate
    // applies.
    cntrla = store.GetInt(keys::kControlMode) != 0 ? 1 : 0;
    Langvich = ReadLanguageCode(store, LanguageDefault::None);

    ApplyStartSettings(Svc());
    float senc = store.GetFloat(keys::kSensitivity);
    yt->SetValue(BarFor(senc));
    yp->SetText(SensitivityText(senc));

    for (int n = 1; n <= 8; ++n) {
        const TextId row = store.GetInt(keys::SlotUsed(n)) == 1 ? Tx("slot.saved") : Tx("slot.plain");
        if (auto label = Localised(row, LanguageOf(Langvich), n)) sa[static_cast<std::size_t>(n - 1)]->text = *label;
    }
}

void MenuGame::OnUpdate() {
    if (yt->Value() > kBarStop) yt->SetValue(kBarStop);
    if (ger) yp->SetText(SensitivityText(ypr * 100));
    // A bar at 0 gives 0.2 and one at the 0.99 stop gives 0.992. The number shown above used the
    // previous frame's factor, so it trails a dragged bar by one frame.
    ypr = yt->Value() / 100 * 80 + 0.2f;

    // mn1 and pl1 step without limits, so the wrap has to come before ApplyPage. With seven pages,
    // 7 becomes 0 and -1 becomes 6.
    if (sch < 0) sch = LastPage();
    if (sch > LastPage()) sch = 0;
    if (cla) ApplyPage();

    // A factor of 0.55 gives 100 before scaling, hence a speed of 140 in mode 1 and 460 in mode 0.
    if (cntrla == 1) PMC->speedContinuousLook = ypr * 100 / 55 * 100 * kLookScaleMode1;
    if (cntrla == 0) PMC->speedContinuousLook = ypr * 100 / 55 * 100 * kLookScaleMode0;

    // A text that is not a number keeps the last number.
    if (auto n = ParseFloat(yp->text)) senSa = *n;
    ShowSaved();
}

void MenuGame::ApplyPage() {
    // This runs every frame while the panel is open, so an entry marked 'I' that a handler
    // switches on goes off again. Handlers keep control of the '-' entries.
    if (const MenuState* page = Page(blat, sch)) ApplyStates(Set, *page);
}

void MenuGame::Savil() {
    Entry(8).SetActive(false);
    Entry(5).SetActive(!Entry(5).ActiveSelf());
    Entry(6).SetActive(!Entry(6).ActiveSelf());
}

// For slot 3, GTR becomes 2 but Saver becomes 3, as Saver counts from one. Nothing is saved or
// shown yet; OnSavil brings up the question.
void MenuGame::ChooseSlot(int n) {
    GTR = n - 1;
    saing->Saver = n;
    if (auto question = Localised(Tx("slot.saveQuestion"), LanguageOf(Langvich), n)) Ait->text = *question;
}

void MenuGame::OnSavil() { Entry(8).SetActive(!Entry(8).ActiveSelf()); }
void MenuGame::SavDa() { Entry(8).SetActive(false); }
void MenuGame::SavNet() { Entry(8).SetActive(false); }

// It reads the slot's used flag, so the save has to run before it. The copy in renamed_ keeps the
// label tied to this slot if another is chosen during the wait.
void MenuGame::ReName() {
    // A save that stopped part-way is taken back whole; the label then stays as it was.
    if (Svc().store->GetInt(keys::SlotUsed(GTR + 1)) != 1) return;
    // The label says "saved" once the save is durable (OnUpdate), not while it is on its way.
    renamed_ = GTR;
    renameWait_.Arm(*Svc().store);
}

void MenuGame::ShowSaved() {
    if (renameWait_.Poll(*Svc().store) != DurableWait::State::Kept) return;
    if (auto label = Localised(Tx("slot.saved"), LanguageOf(Langvich), renamed_ + 1)) sa[static_cast<std::size_t>(renamed_)]->text = *label;
}

// The save panel and both questions are closed first, since pages with '-' for them would leave
// them showing. sch is not reset, so the panel reopens on the page it was left at.
void MenuGame::OpenSetings() {
    Entry(5).SetActive(false);
    Entry(6).SetActive(false);
    Entry(8).SetActive(false);
    Entry(7).SetActive(false);
    if (Seti->ActiveSelf()) {
        cla = false;
        Seti->SetActive(false);
    } else {
        cla = true;
        Seti->SetActive(true);
    }
    Entry(10).SetActive(false);
}

void MenuGame::CanRed() {
    ger = false;
    // Only a number is applied; anything else leaves the bar where it is.
    if (auto n = ParseFloat(yp->text)) {
        float number = *n;
        if (number < kLeastNumber) {
            yp->SetText("20");
            number = kLeastNumber;
        }
        // A typed 12 has become 20 by now and puts the bar at 0.01. There is no upper limit here:
        // 200 asks for 2.26, and OnUpdate brings the bar back to 0.99.
        yt->SetValue(BarFor(number));
    }
    ger = false;
}

// senSa is what OnUpdate last parsed from the field, so a change to the text counts from the
// following update.
void MenuGame::Salt() { Svc().store->SetFloat(keys::kSensitivity, senSa); }

void MenuGame::Grafs() {
    int q = drp->Value();
    ApplyQuality(q);
    Svc().store->SetInt(keys::kQuality, q);
}

void MenuGame::OpMen() { Entry(7).SetActive(!Entry(7).ActiveSelf()); }
void MenuGame::RedyMen() { Entry(7).SetActive(false); }

void MenuGame::Men() {
    Load->SetActive(true);
    Svc().app->LoadLevel(0);
}

}  // namespace lt
