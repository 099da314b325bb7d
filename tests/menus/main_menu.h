#pragma once
// The main menu as the player reaches it, on the shared level host.
#include <string>

#include "menus/new_menu.h"
#include "persistence/keys.h"
#include "presentation/start_menu_zastavka.h"
#include "support/level_host.h"

namespace lt::test {

// Level 0 with the intro film skipped and the fade-in ended at once, so the menu's canvas
// has shown and the camera is home (the consent panel goes with the film's canvas).
inline void OpenMainMenu(LevelHost& game) {
    game.Load(0);
    game.Frames();
    game.Get<StartMenuZastavka>("Intro").Skip();
    NewMenu& menu = game.Get<NewMenu>("NewMenu");
    menu.alphaFon = 0;
    for (int i = 0; i < 10 && (i == 0 || menu.actFon); ++i) game.Frames();
}

// The same for a returning player: the consent given and `language` stored.
inline void OpenMainMenu(LevelHost& game, const std::string& language) {
    game.GetStore().SetString(keys::kPrivacyPolicy, "Yes");
    game.GetStore().SetString(keys::kLanguage, language);
    OpenMainMenu(game);
}

}  // namespace lt::test
