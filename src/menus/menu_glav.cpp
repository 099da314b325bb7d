/*
 * Drives the main menu by applying fixed on/off patterns to the MenObj entries, while OnUpdate
 * moves the camera according to serch. OnStart reads which slots hold a save into ect, and
 * ChooseSlot relies on those flags. Loading takes two steps: ChooseSlot marks the slot in canop
 * and shows the question, then cnAc stores the request and loads the slot's level. Typed commands
 * go through one table that holds both the action and the reply.
 */
#include "menus/menu_glav.h"

#include "menus/menu_states.h"
#include "persistence/keys.h"
#include "platform/loop/time.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "texts/texts.h"

namespace lt {

namespace {

// The menu states over the sixteen MenObj entries.
constexpr MenuState kMain{"main", "AAAAAAIIIIIIIIAI"};
constexpr MenuState kPlay{"play", "AAAAAAIIIIAIIIAI"};
constexpr MenuState kInfo{"info", "AAAAAAIIIIIIIIAA"};
constexpr MenuState kCameraMode{"camera", "IIIIIIIIIIIAAIII"};
// Entry 13 starts off here; OnUpdate switches it on once the code field matches.
constexpr MenuState kExtraOpen{"extra open", "AAAAAAAIAIIIIIAI"};
constexpr MenuState kExtraClosed{"extra closed", "AAAAAAIIIIIIIIAI"};
// The '-' marks lay this state and the terminal over whatever is showing. Both disappear when a
// state that marks their entries 'I' is applied.
constexpr MenuState kKaaa{"kaaa", "-------A--------"};
constexpr MenuState kTerminal{"terminal", "------A--A------"};
constexpr MenuState kNothing{"nothing", "IIIIIIIIIIIIIIII"};
// A new state has to be listed here too, or its pattern escapes the compile-time check below.
constexpr MenuState kStates[] = {kMain, kPlay, kInfo, kCameraMode, kExtraOpen, kExtraClosed, kKaaa, kTerminal, kNothing};
static_assert(StatesFit(kStates, MenuGlav::kEntries), "a MenuGlav state with a length or letter that does not fit");

// The room's fixed camera poses (rotation in degrees, position in the level's space).
constexpr Vec3 kEntryRotation{9.55f, -90, 0};
constexpr Vec3 kEntryPosition{-187.0861f, -36.00751f, -11.3775f};
// The height equals kArrivalHeight, so change both together. From kEntryPosition the way is about
// 6.03 along x and 1.02 down, a slope close to the 9.55 degree tilt, so flying straight ahead ends
// near this point.
constexpr Vec3 kArrival{-193.1162f, -37.0245f, -11.3775f};

// Lists three commands and leaves out the two that switch the console. The text is not built from
// the table, so a new public command must be added here by hand.
constexpr const char* kHelpAnswer = "Команды: help - посмотреть комманды, exit - выключить ПК, cam - запустить камеру";
// Also the reply to an unknown line, so this text alone does not tell whether a command was found.
constexpr const char* kIdleAnswer = "Консоль активна, коснитесь для ввода: ";
constexpr const char* kConsoleAnswer = "Привет Пикабу";

}  // namespace

MenuGlav::MenuGlav() : canop(kSlots, 0), ect(kSlots, 0) { sa.Resize(kSlots); }

void MenuGlav::Operations(OperationList& ops) {
    ops("PlayGame", [this] { PlayGame(); });
    ops.Numbered("Sacn", 1, kSlots, [this](int n) { ChooseSlot(n); });
    ops("cnAc", [this] { cnAc(); });
    ops("cnNea", [this] { cnNea(); });
    ops("VkGr", [this] { VkGr(); });
    ops("GpG", [this] { GpG(); });
    ops("Qu", [this] { Qu(); });
    ops("Dif", [this] { Dif(); });
    ops("Ply", [this] { Ply(); });
    ops("Inf", [this] { Inf(); });
    ops("Caa", [this] { Caa(); });
    ops("Me", [this] { Me(); });
    ops("Kaaa", [this] { Kaaa(); });
    ops("Conso", [this] { Conso(); });
    ops("Set", [this] { Set(); });
    ops("Rai", [this] { Rai(); });
    ops("Ba1", [this] { Ba1(); });
    ops("Ba2", [this] { Ba2(); });
    ops("Ent", [this] { Ent(); });
}

void MenuGlav::OnStart() {
    Store& store = *Svc().store;
    Langvich = ReadLanguageCode(store, LanguageDefault::RussianWhenEmpty);

    PlaceCamera(kEntryRotation, kEntryPosition);

    // The constructor made eight flags, but field data may have left fewer. Growing adds zeros and
    // keeps the existing values; a longer list is left as it is.
    if (canop.size() < kSlots) canop.resize(kSlots, 0);
    if (ect.size() < kSlots) ect.resize(kSlots, 0);
    for (int n = 1; n <= kSlots; ++n) {
        bool saved = store.GetInt(keys::SlotUsed(n)) == 1;
        // The store decides, replacing whatever the field held; a used value other than 1 counts
        // as empty.
        ect[static_cast<std::size_t>(n - 1)] = saved ? 1 : 0;
        if (auto label = Localised(saved ? Tx("slot.saved") : Tx("slot.empty"), LanguageOf(Langvich), n))
            sa[static_cast<std::size_t>(n - 1)]->text = *label;
    }
    MainState();
}

void MenuGlav::OnUpdate() {
    if (serch == 0) {
        Transform& cam = Camer->transform;
        // With mSped at 20 the camera covers 2 units a second, so the flight of about 6.1 units
        // takes some three seconds. The height is tested again after the move, and the exact
        // arrival pose is set on the next update.
        if (cam.Position().y > kArrivalHeight) cam.Translate(cam.Forward() * (mSped * Svc().time->delta / 10));
        if (cam.Position().y < kArrivalHeight) serch = 10;
    } else if (serch == 10) {
        // Repeated every frame in state 10, so a camera moved without changing serch would snap
        // back. Viewpoint changes serch for that reason.
        PlaceCamera(kEntryRotation, kArrival);
    }
    // The match is exact and checked every frame, so altering one letter hides the button again.
    if (bolMe) Entry(13).SetActive(c->text == kAccessWord);
}

void MenuGlav::PlaceCamera(Vec3 rotation, Vec3 position) {
    Transform& cam = Camer->transform;
    cam.SetEulerAngles(rotation);
    cam.SetPosition(position);
}

void MenuGlav::Viewpoint(int state, Vec3 rotation, Vec3 position) {
    // A state other than 0 or 10 stops OnUpdate from moving the camera, so choosing a viewpoint
    // also cuts the fly-in short.
    serch = state;
    PlaceCamera(rotation, position);
}

void MenuGlav::Set() { Viewpoint(1, {5.652f, 180, 0}, {-192.476f, -36.934f, -11.652f}); }
void MenuGlav::Rai() { Viewpoint(2, {5.652f, 0, 0}, {-192.445f, -36.934f, -10.98f}); }
void MenuGlav::Ba1() { Viewpoint(3, kEntryRotation, kArrival); }
void MenuGlav::Ba2() { Viewpoint(4, kEntryRotation, kArrival); }

void MenuGlav::Apply(const MenuState& state) { ApplyStates(MenObj, state); }

void MenuGlav::MainState() { Apply(kMain); }

void MenuGlav::Dif() {
    // Cleared so that OnUpdate stops switching entry 13, which the main state turns off.
    bolMe = false;
    MainState();
}
void MenuGlav::Ply() { Apply(kPlay); }
void MenuGlav::Inf() { Apply(kInfo); }
void MenuGlav::Caa() { Apply(kCameraMode); }
void MenuGlav::Kaaa() { Apply(kKaaa); }
void MenuGlav::Conso() { Apply(kTerminal); }

// The text of the code field is kept, so reopening the panel with the right word still in it shows
// the terminal button at once.
void MenuGlav::Me() {
    bool opening = !bolMe;
    bolMe = opening;
    Apply(opening ? kExtraOpen : kExtraClosed);
}

void MenuGlav::ChooseSlot(int n) {
    auto i = static_cast<std::size_t>(n - 1);
    // For n = 0 the cast wraps to a huge index, which the size test catches. An empty slot changes
    // nothing.
    if (i >= ect.size() || ect[i] == 0) return;
    cnPan->SetActive(false);
    coFn->SetActive(true);
    if (auto question = Localised(Tx("slot.loadQuestion"), LanguageOf(Langvich), n)) tema->text = *question;
    // Clearing first leaves a single mark, which cnAc depends on because it takes the first one it
    // finds. Slot 3 gives 0, 0, 1, 0, 0, 0, 0, 0.
    canop.assign(kSlots, 0);
    canop[i] = 1;
}

void MenuGlav::cnAc() {
    for (int n = 1; n <= kSlots && n <= static_cast<int>(canop.size()); ++n) {
        if (canop[static_cast<std::size_t>(n - 1)] == 0) continue;
        Store& store = *Svc().store;
        const int level = store.GetInt(keys::SlotLevel(n));
        // A save edited by hand, or made by a later version, may name a level this game
        // lacks: the menu stays and says so, and the store is left as it was.
        if (!Svc().app->LevelExists(level)) {
            const Language language = LanguageOf(Langvich);
            // The result is used without a test, unlike the other labels, so Language::Other is
            // replaced by Russian before the call.
            tema->text = *Localised(Tx("slot.levelMissing"), language == Language::Other ? Language::Russian : language, n);
            return;
        }
        Load->SetActive(true);
        TwLo->SetActive(true);
        // Stored before the load, so the request is already in place when the new level starts.
        store.SetString(keys::kSlotRequest, keys::SlotRequest(n));
        Svc().app->LoadLevel(level);
        return;
    }
    Load->SetActive(true);
    TwLo->SetActive(true);
}

// The mark in canop stays set; the next ChooseSlot replaces it.
void MenuGlav::cnNea() {
    cnPan->SetActive(true);
    coFn->SetActive(false);
}

void MenuGlav::PlayGame() {
    Load->SetActive(true);
    TwLo->SetActive(true);
    // Uses the same key as a slot request, so an earlier request to load a save is overwritten.
    Svc().store->SetString(keys::kSlotRequest, keys::kNewGameRequest);
    Svc().app->LoadLevel(1);
}

void MenuGlav::VkGr() { Svc().app->OpenUrl(Svc().app->Settings().Get("url.group")); }
void MenuGlav::GpG() { Svc().app->OpenUrl(Svc().app->Settings().Get("url.gamesList")); }
void MenuGlav::Qu() { Svc().app->Quit(); }

const CommandTable<MenuGlav>& MenuGlav::Terminal() {
    // The two hidden commands switch the in-game console for later game levels, then
    // reload the menu.
    auto console = [](int on) {
        // The value is captured by copy because the handler lives on in the static table after
        // this function returns.
        return [on](MenuGlav& m, const CommandCall&) {
            m.Svc().store->SetInt(keys::kConsole, on);
            m.Svc().app->LoadLevel(0);
        };
    };
    // Built once, on the first call. "help" has no handler, since its reply is all it does.
    static const CommandTable<MenuGlav> table{{
        {"help", {}, nullptr, kHelpAnswer},
        {"exit", {}, [](MenuGlav& m, const CommandCall&) { m.Apply(kNothing); }, kIdleAnswer},
        {"cam", {}, [](MenuGlav& m, const CommandCall&) { m.Caa(); }, kIdleAnswer},
        {"lamp vigil", {}, console(1), kConsoleAnswer},
        {"console off", {}, console(0), kConsoleAnswer},
    }};
    return table;
}

const char* MenuGlav::Answer(const std::string& command) {
    const auto* row = Terminal().Find(command);
    // The pointer refers to text inside the static table or to a literal, so the caller may keep
    // it.
    return row ? row->reply.c_str() : kIdleAnswer;
}

void MenuGlav::Ent() {
    // Copied because the field is emptied below, while both the run and the answer need the line.
    const std::string command = vvod->text;
    bse = Terminal().Run(*this, {command});
    tx1->text = Answer(command);
    vvod->SetText("");
}

}  // namespace lt
