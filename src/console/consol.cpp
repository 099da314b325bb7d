/*
 * Looks typed text up in one static command table: Ent finds the row, puts its reply on the
 * feedback line, then runs its action on this console. The stored switch is read once at start and
 * written by the closing command.
 */
#include "console/consol.h"

#include "persistence/keys.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

void Consol::Operations(OperationList& ops) {
    ops("Ent", [this] { Ent(); });
    ops("Ex", [this] { Ex(); });
    ops("Pot", [this] { Pot(); });
}

const CommandTable<Consol>& Consol::Commands() {
    static const CommandTable<Consol> table{{
        {"ironhex", {},
         [](Consol& c, const CommandCall&) {
             // God refills the health now; the flag makes Inventure::OnUpdate refill it again
             // whenever it reaches 0.
             c.inv->God();
             c.inv->Bessmert = true;
         },
         kImmortal},
        {"console off", {},
         [](Consol& c, const CommandCall&) {
             c.Svc().store->SetInt(keys::kConsole, kOff);
             c.ShowConsole(false);
         },
         kClosing},
    }};
    return table;
}

void Consol::OnStart() {
    const int stored = Svc().store->GetInt(keys::kConsole);
    // Any other value leaves the console as the level gives it.
    if (stored == kOn) ShowConsole(true);
    if (stored == kOff) ShowConsole(false);
}

void Consol::ShowConsole(bool shown) {
    gm[0]->SetActive(shown);
    gm[1]->SetActive(shown);
}

void Consol::Ent() {
    bse = false;
    // Copied before the next call empties the field it is read from.
    const std::string command = vvod->text;
    vvod->SetText("");
    if (const auto* row = Commands().Find(command)) {
        bse = true;
        tx1->text = row->reply;
        Commands().Run(*this, {command});
    }
    if (!bse) tx1->text = kUnknown;
}

void Consol::Ex() {
    tx1->text = kActive;
    vvod->SetText("");
}

void Consol::Pot() {
    // With t false both objects are shown and t turns true; the next press hides them.
    gm[3]->SetActive(!t);
    gm[4]->SetActive(!t);
    t = !t;
}

}  // namespace lt
