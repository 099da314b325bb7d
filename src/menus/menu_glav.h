#pragma once
// The main menu of level 0: the eight save slots with their state, the question before a
// slot is loaded, a new game, two outside pages and quitting; the menu camera's fly-in
// into the room and its fixed viewpoints; the menu states over the sixteen MenObj entries;
// and a small terminal that answers typed commands (in Russian only), two of which switch
// the in-game console on and off for later game levels.
//
// MenObj entries: 0-5 and 14 the main menu's items, 6 the backdrop of the extra panel and
// of the terminal, 7 the panel of Kaaa, 8 the extra panel (code field c), 9 the terminal
// window (vvod, tx1), 10 the play panel, 11-12 the camera-mode controls, 13 the terminal
// button, 15 the info panel.
#include <string>
#include <vector>

#include "menus/menu_states.h"
#include "platform/commands/commands.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace lt {

class MenuGlav : public Component {
public:
    LT_COMPONENT_TYPE(MenuGlav)

    static constexpr int kSlots = 8;
    static constexpr int kEntries = 16;
    static constexpr float kArrivalHeight = -37.0245f;  // the fly-in ends below this height
    static constexpr const char* kAccessWord = "wyv";   // shows the terminal button

    MenuGlav();

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;

    // ---- Operations for the menu's controls ----
    void PlayGame();
    // Sacn1 … Sacn8: choose save slot n for loading (registered by number).
    void cnAc();   // loads the chosen slot
    void cnNea();  // back to the slot list
    void VkGr();   // the maker's group page
    void GpG();    // the maker's games in the store
    void Qu();
    void Dif();    // main state; closes the extra panel
    void Ply();    // play panel
    void Inf();    // info panel
    void Caa();    // camera mode
    void Me();     // opens or closes the extra panel
    void Kaaa();
    void Conso();  // the terminal
    void Set();    // camera viewpoints
    void Rai();
    void Ba1();
    void Ba2();
    void Ent();    // runs the terminal's command line

    // The terminal's commands, compared with the whole typed line, and their answers.
    static const CommandTable<MenuGlav>& Terminal();
    // The terminal's answer to a command line, exactly as typed.
    static const char* Answer(const std::string& command);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("sa", sa);
        v("Load", Load);
        v("TwLo", TwLo);
        v("MenObj", MenObj);
        v("c", c);
        v("vvod", vvod);
        v("bolMe", bolMe);
        v("bse", bse);
        v("tx1", tx1);
        v("Camer", Camer);
        v("serch", serch);
        v("mSped", mSped);
        v("canop", canop);
        v("ect", ect);
        v("coFn", coFn);
        v("cnPan", cnPan);
        v("tema", tema);
        v("Langvich", Langvich);
    }
    LinkList<Text> sa;            // slot labels, slot 1 first
    Link<GameObject> Load;        // loading screen
    Link<GameObject> TwLo;        // shown with Load
    LinkList<GameObject> MenObj;  // the sixteen switchable objects
    Link<InputField> c;           // code field of the extra panel
    Link<InputField> vvod;        // the terminal's command line
    bool bolMe = false;           // the extra panel is open
    bool bse = false;             // the last command line was a known command
    Link<Text> tx1;               // the terminal's answer line
    Link<GameObject> Camer;       // the menu camera
    int serch = 0;                // camera state: 0 fly-in, 10 arrived, 1-4 viewpoints
    float mSped = 20;             // fly-in speed (tenths of a metre per second)
    std::vector<int> canop;       // 1 = slot n chosen for loading (eight flags)
    std::vector<int> ect;         // 1 = slot n holds a save (eight flags)
    Link<GameObject> coFn;        // the load question panel
    Link<GameObject> cnPan;       // the slot list panel
    Link<Text> tema;              // the load question
    std::string Langvich;         // "RU" or "EN"; "RU" when none is stored

private:
    void ChooseSlot(int n);
    void MainState();
    void Apply(const MenuState& state);
    void PlaceCamera(Vec3 rotation, Vec3 position);
    void Viewpoint(int state, Vec3 rotation, Vec3 position);
    GameObject& Entry(int i) const { return *MenObj[static_cast<std::size_t>(i)]; }
};

}  // namespace lt
