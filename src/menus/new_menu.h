#pragma once
// The new main menu of level 0: a room seen through the menu camera with four panels
// (new game, load game, settings, info). Opening a panel flies the camera from the main
// viewpoint to the panel's while turning it; closing flies it back. After the intro film
// a black overlay fades out while the camera turns into the main viewpoint. The settings
// panel has four sub-panels; the graphics one steps through the six quality levels.
//
// scenObject: 0-3 the new-game panel, 4-6 the load panel, 7-14 the settings panel, 15-17
// the info panel. settings: 0 other, 1-3 graphics, 4-6 volume, 7-11 languages.
#include <string>

#include "menus/menu_states.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/hooks.h"

namespace lt {

class NewMenu : public MenuFadeInBase {
public:
    LT_COMPONENT_TYPE(NewMenu)

    static constexpr int kPanelEntries = 18;
    static constexpr int kSettingsEntries = 12;
    static constexpr int kFirstStartQuality = 4;

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void StartFadeIn() override { Переход(); }

    // ---- Operations for the menu's controls ----
    void PlayGame();
    void Load();
    void Settings();
    void Info();
    void BackPlayGame();
    void BackLoad();
    void BackSettings();
    void BackInfo();
    void NewGameRequest();  // "Save" = "Seve0": the new-game yes button calls it before PlayNewGame
    void PlayNewGame();     // loads level 1; "Save" is not touched
    void Graf();
    void Volum();
    void Lang();
    void Other();
    void GrafMin();
    void GrafPlas();
    void GraOK();
    void GraSet();
    void Переход();  // starts the fade-in

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Camera", Camera);
        v("pointGlav", pointGlav);
        v("pointGlavRot", pointGlavRot);
        v("pointGame", pointGame);
        v("pointSettings", pointSettings);
        v("pointLoad", pointLoad);
        v("pointInfo", pointInfo);
        v("DistVozv", DistVozv);
        v("speed", speed);
        v("poPl", poPl);
        v("poLd", poLd);
        v("poIn", poIn);
        v("poSt", poSt);
        v("Fon", Fon);
        v("scenObject", scenObject);
        v("settings", settings);
        v("Langvich", Langvich);
        v("Grafics", Grafics);
        v("namberGraf", namberGraf);
        v("MenuVibor", MenuVibor);
        v("actFon", actFon);
        v("alphaFon", alphaFon);
        v("speedFon", speedFon);
        v("colorFon", colorFon);
        v("fon", fon);
        v("block", block);
        v("tm", tm);
        v("menu", menu);
    }
    Link<GameObject> Camera;
    Link<GameObject> pointGlav, pointGlavRot, pointGame, pointSettings, pointLoad, pointInfo;
    float DistVozv = 0.001f;
    float speed = 1;
    float poPl = 0, poLd = 0, poIn = 0, poSt = 0;
    Link<GameObject> Fon;               // the backdrop while a panel is open
    LinkList<GameObject> scenObject;    // the panels' objects
    LinkList<GameObject> settings;      // the settings sub-panels' objects
    std::string Langvich;
    Link<Text> Grafics;                 // the selected quality level's name
    int namberGraf = 0;
    int MenuVibor = 0;                  // odd: flying to a panel; even: back home
    bool actFon = false;
    float alphaFon = 255;
    float speedFon = 255;
    Color colorFon{0, 0, 0, 1};
    Link<Image> fon;                    // the black overlay
    Link<GameObject> block;             // hidden when the fade ends
    float tm = 0;                       // fade progress, per cent of full opacity
    // The menu's canvas: a canvas draws over the 3D view, so it stays hidden through the
    // consent panel and the intro film and shows when the fade-in starts.
    Link<GameObject> menu;

private:
    void Panel(const MenuState& state, bool open, int vibor);
    void Fly(float step);
    void Fade(float step);
};

}  // namespace lt
