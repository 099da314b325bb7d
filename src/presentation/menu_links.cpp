/*
 * Binds three operations to settings keys; each one looks up its address when called and has the
 * app open it, so nothing is kept between calls and they may run in any order.
 */
#include "presentation/menu_links.h"

#include "platform/services/app.h"
#include "platform/services/services.h"

namespace lt {

namespace {
void OpenPage(Services& svc, const char* setting) { svc.app->OpenUrl(svc.app->Settings().Get(setting)); }
}  // namespace

void MenuLinks::Operations(OperationList& ops) {
    ops("NewsBlog", [this] { NewsBlog(); });
    ops("OtherGame", [this] { OtherGame(); });
    ops("HelpGame", [this] { HelpGame(); });
}

void MenuLinks::NewsBlog() { OpenPage(Svc(), "url.newsBlog"); }
void MenuLinks::OtherGame() { OpenPage(Svc(), "url.gamesList"); }
void MenuLinks::HelpGame() { OpenPage(Svc(), "url.help"); }

}  // namespace lt
