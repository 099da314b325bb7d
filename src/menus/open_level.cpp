/*
 * Loads the level whose index the component holds when "Open" is called, asking the app first and
 * writing a diagnostic line with the object's path otherwise.
 */
#include "menus/open_level.h"

#include <string>

#include "platform/loop/log.h"
#include "platform/services/app.h"
#include "platform/services/services.h"

namespace lt {

void OpenLevel::Operations(OperationList& ops) { ops("Open", [this] { Open(); }); }

void OpenLevel::Open() {
    if (!Svc().app->LevelExists(level)) {
        Svc().diag->Line("OpenLevel \"" + Object().Path() + "\": the game has no level " + std::to_string(level));
        return;
    }
    Svc().app->LoadLevel(level);
}

}  // namespace lt
