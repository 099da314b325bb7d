#pragma once
// The game running headless for the menus' tests: the real loop with every module, a
// memory store the test fills before the level starts, and the controls used as the
// script would use them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/new_menu.h"
#include "platform/app/game_files.h"
#include "platform/app/host.h"
#include "platform/level/level_loader.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/ui_system.h"
#include "presentation/start_menu_zastavka.h"

namespace lt::test {

class MenuHost {
public:
    MenuHost() : host_(Def()) {}

    Engine& GetEngine() { return host_.GetEngine(); }
    Scene& GetScene() { return host_.GetScene(); }
    Store& GetStore() { return host_.GetEngine().GetStore(); }
    App& GetApp() { return host_.GetEngine().app; }
    UiSystem& Ui() { return *host_.GetEngine().services.ui; }
    Host& GetHost() { return host_; }

    // A level of the game by index.
    void LoadLevel(int index) { host_.GetEngine().LoadLevel(index); }
    // The main menu as the player reaches it: level 0 with the intro film skipped and the
    // fade-in ended at once, so the menu's canvas has shown and the camera is home (the
    // consent panel goes with the film's canvas).
    void OpenMainMenu() {
        LoadLevel(0);
        Frames();
        Get<StartMenuZastavka>("Intro").Skip();
        NewMenu& menu = Get<NewMenu>("NewMenu");
        menu.alphaFon = 0;
        for (int i = 0; i < 10 && (i == 0 || menu.actFon); ++i) Frames();
    }
    // A level written in the test; includes are read from the game's levels/ folder.
    void LoadText(const std::string& json) {
        host_.GetEngine().SetScene(LoadLevelText(json, GameRoot() + "/levels/test.json", host_.GetEngine().services));
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) host_.Frame(1.0f / 60);
    }

    GameObject& Find(const std::string& path) {
        GameObject* o = GetScene().Find(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no " + std::string(T::kTypeName) + " at " + path);
        return *c;
    }
    bool Active(const std::string& path) { return Find(path).ActiveInHierarchy(); }

    // The controls, as a player (or the script) uses them; each must be usable.
    void Press(const std::string& path) { ASSERT_TRUE(Ui().Press(Find(path))) << path << " is not a usable button"; }
    void Type(const std::string& path, const std::string& text) {
        ASSERT_TRUE(Ui().Type(Find(path), text)) << path << " is not a usable input field";
    }
    void Choose(const std::string& path, int option) { ASSERT_TRUE(Ui().Choose(Find(path), option)) << path; }

private:
    static HostDef Def() {
        HostDef d;
        d.headless = true;
        d.echoLog = false;
        return d;
    }
    Host host_;
};

}  // namespace lt::test
