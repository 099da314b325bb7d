#pragma once
// The in-game menu of a game level: saving into one of eight slots after a question that
// names the slot, the settings panel stepped through page by page with two arrows (the
// look-sensitivity bar and its number field among the controls), the picture-quality list,
// and going back to the main menu after a question. Every frame it also turns the
// sensitivity bar into the hero's look speed for the chosen control mode. The world keeps
// running while the menu is open.
//
// `Set` holds the menu's switchable objects by index:
//   0 page group A, 1-2 group B, 3 group C, 4 group D (seven pages only),
//   5-6 the save panel (the slot buttons), 7 the main-menu question,
//   8 the save question (text Ait, yes, no), 9-10 group E, 11-12 group F and 13-14 group G
//   (seven pages only).
#include <string>

#include "hero/docher_invent.h"
#include "hero/player_move_controller.h"
#include "menus/menu_states.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/store/durable_wait.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"

namespace lt {

class MenuGame : public Component {
public:
    LT_COMPONENT_TYPE(MenuGame)

    static constexpr int kEntries = 15;       // Set entries the pages switch
    static constexpr float kBarStop = 0.99f;  // the sensitivity bar never goes further
    static constexpr float kLeastNumber = 20; // a typed sensitivity below this becomes 20

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;

    // ---- Operations for the menu's controls ----
    void Savil();     // opens and closes the save panel
    // Sa1 … Sa8: choose slot n for saving (registered by number).
    void OnSavil();   // shows or hides the save question
    void SavDa();     // yes to the save question: hides it (the save and ReName are wired too)
    void SavNet();    // no to the save question
    void ReName();    // the chosen slot's label says it holds a save, once that is durable
    void OpenSetings();
    void mn1() { --sch; }
    void pl1() { ++sch; }
    void CanInp() { ger = true; }   // the player took hold of the sensitivity bar
    void GFl() { ger = false; }     // ...and let go
    void CanRed();    // applies the number typed into the sensitivity field
    void Salt();      // keeps the sensitivity
    void Grafs();     // applies and keeps the chosen picture quality
    void OpMen();     // shows or hides the main-menu question
    void RedyMen();   // no to it
    void Men();       // yes to it: the loading screen, then the main menu

    // The last page of the layout in use: 3 with four pages, 6 with seven.
    int LastPage() const { return blat ? 6 : 3; }
    // The menu state of page `page` of a layout; none past its last page.
    static const MenuState* Page(bool sevenPages, int page);
    // How page `page` of a layout treats entry `entry`: 'A' active, 'I' inactive, '-' left alone.
    static char PageRule(bool sevenPages, int page, int entry);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Seti", Seti);
        v("sch", sch);
        v("GTR", GTR);
        v("cntrla", cntrla);
        v("Set", Set);
        v("Load", Load);
        v("ypr", ypr);
        v("PMC", PMC);
        v("yt", yt);
        v("yp", yp);
        v("ger", ger);
        v("cla", cla);
        v("senSa", senSa);
        v("saing", saing);
        v("sa", sa);
        v("Ait", Ait);
        v("Langvich", Langvich);
        v("drp", drp);
        v("blat", blat);
    }
    Link<GameObject> Seti;           // the settings panel
    int sch = 0;                     // current settings page
    int GTR = 0;                     // zero-based slot last chosen for saving
    int cntrla = 0;                  // control mode 0 or 1
    LinkList<GameObject> Set;        // the switchable objects, table above
    Link<GameObject> Load;           // loading screen before the main menu
    float ypr = 0;                   // sensitivity factor 0.2 + 0.8 x bar
    Link<PlayerMoveController> PMC;  // gets the look speed every frame
    Link<Scrollbar> yt;              // the sensitivity bar, 0..1
    Link<InputField> yp;             // the sensitivity number
    bool ger = false;                // the number follows the bar while it is held
    bool cla = false;                // the settings panel is open
    float senSa = 0;                 // the number in the field
    Link<DocherInvent> saing;        // the hero state that writes the save
    LinkList<Text> sa;               // the eight slot labels, slot 1 first
    Link<Text> Ait;                  // the save question
    std::string Langvich;            // "RU" or "EN"
    Link<Dropdown> drp;              // picture quality 0..5
    bool blat = false;               // seven pages (true) or four (false)

private:
    void ShowSaved();          // the label of the slot saved last, once durable
    DurableWait renameWait_;
    int renamed_ = 0;          // zero-based slot of that label
    void ChooseSlot(int n);
    void ApplyPage();
    void ApplyQuality(int level);
    // The bar position for a sensitivity number: number / 80 - 0.24.
    static float BarFor(float number);
    GameObject& Entry(int i) const { return *Set[static_cast<std::size_t>(i)]; }
};

// A sensitivity number as the field shows it: up to seven significant digits, "." for
// the decimal point, no trailing zeros (55 -> "55", 55.8 -> "55.8").
std::string SensitivityText(float number);

}  // namespace lt
