#pragma once
// The hidden debug console of a game level: an input field, a feedback line and a few
// panel objects. It shows while the stored "consl" is 1 (switched on from the main menu's
// terminal) and answers whole commands compared exactly, case and spaces included:
// "ironhex" makes the hero immortal for the rest of the level, "console off" hides the
// console for this and every later level. Its texts are Russian only.
#include <string>

#include "equipment/inventure.h"
#include "platform/commands/commands.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace lt {

class Consol : public Component {
public:
    LT_COMPONENT_TYPE(Consol)

    static constexpr const char* kImmortal = "Бессмертие";
    static constexpr const char* kClosing = "Закрытие";
    static constexpr const char* kUnknown = "Команда не опознана, коснитесь для ввода: ";
    static constexpr const char* kActive = "Консоль активна, коснитесь для ввода: ";
    static constexpr int kOn = 1, kOff = 0;  // stored "consl"

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // ---- Operations bound to controls ----
    void Ent();  // runs the command in vvod
    void Ex();   // the prompt again, the field cleared
    void Pot();  // folds the gm[3]/gm[4] panel in or out

    // The console's commands, one row each, with their answers.
    static const CommandTable<Consol>& Commands();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("vvod", vvod);
        v("gm", gm);
        v("tx1", tx1);
        v("bse", bse);
        v("t", t);
        v("inv", inv);
    }
    Link<InputField> vvod;  // where the player types
    LinkList<GameObject> gm;  // 0, 1: the console itself; 3, 4: the panel Pot folds; 2: no role
    Link<Text> tx1;         // the feedback line
    bool bse = false;       // a command was recognised in the current Ent
    bool t = false;         // the gm[3]/gm[4] panel is shown
    Link<Inventure> inv;    // the hero's hand equipment, made immortal by "ironhex"

private:
    void ShowConsole(bool shown);
};

}  // namespace lt
