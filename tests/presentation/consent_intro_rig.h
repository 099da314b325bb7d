/*
 * Builds a small level as JSON text and plays it in a LevelHost, so that consent and intro tests
 * run on known objects without the real menu. Components find each other through the names and
 * paths in the text, and the buttons name the object, component and method they call.
 * ConsentIntroRig::Start fills the store, loads the level and runs frames; the accessors then look
 * the components up by object name, so they are of use only after it. FadeInRecorder takes the
 * place of the menu that is told to fade in.
 */
#pragma once
// A small main menu for the consent panel and the intro film: the panel, the film's
// cover, six line slots, a map with its points and marker, the menu's language switch
// (a slider alone, left between its ends so it switches nothing by itself) and a stand-in new main menu that only counts being told to fade in.
#include <string>

#include "menus/main_menu.h"
#include "persistence/keys.h"
#include "platform/loop/log.h"
#include "presentation/menu_langvich.h"
#include "presentation/hooks.h"
#include "presentation/polit.h"
#include "presentation/start_menu_zastavka.h"

namespace lt::test {

class FadeInRecorder : public MenuFadeInBase {
public:
    // The name here has to match the "type" of the Menu object's component in the level text.
    LT_COMPONENT_TYPE(FadeInRecorder)
    void StartFadeIn() override { ++told; }
    // A count rather than a flag, so a second call shows up too.
    int told = 0;
};

// The labels start as "level 0" to "level 3", so a text the consent component fills in can be told
// from one it left alone; their order in "text" is sentence, link, agree, refuse. Marker starts
// exactly where Metka is, and the camera shares x and y with SibirFly and Sibir, which lie 5 and
// 15 units further along z. Renaming an object means changing every path that leads to it.
inline const char* kConsentIntroLevel = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [1280, 720]}], "children": [
    {"name": "Cover", "components": [{"type": "Image", "color": [0, 0, 0, 1], "raycastTarget": false}]},
    {"name": "Line1", "components": [{"type": "Text", "text": "", "color": [0.9, 0.9, 0.8, 1]}]},
    {"name": "Line2", "components": [{"type": "Text", "text": ""}]},
    {"name": "Line3", "components": [{"type": "Text", "text": ""}]},
    {"name": "Line4", "components": [{"type": "Text", "text": ""}]},
    {"name": "Line5", "components": [{"type": "Text", "text": ""}]},
    {"name": "Line6", "components": [{"type": "Text", "text": ""}]},
    {"name": "Policy", "active": false, "components": [{"type": "Image", "color": [0.1, 0.1, 0.1, 1]}], "children": [
      {"name": "Sentence", "components": [{"type": "Text", "text": "level 0"}]},
      {"name": "Link", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Consent:polit.URL"]}], "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "level 1"}]}]},
      {"name": "Agree", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Consent:polit.Es"]}], "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "level 2"}]}]},
      {"name": "Refuse", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Consent:polit.No"]}], "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "level 3"}]}]}]}]},
  {"name": "Backdrop", "active": false},
  {"name": "Film", "children": [{"name": "Camera", "position": [0, 10, 0]}]},
  {"name": "Al"},
  {"name": "Map", "children": [
    {"name": "SibirFly", "position": [0, 10, 5]},
    {"name": "Sibir", "position": [0, 10, 15]},
    {"name": "Metka", "position": [-2, 0, 0], "scale": [1, 1, 1]},
    {"name": "MetkaLintara", "position": [2, 0, 0], "scale": [3, 3, 3]},
    {"name": "Marker", "position": [-2, 0, 0]},
    {"name": "Akadem", "position": [50, 4, 0]},
    {"name": "Fond", "position": [52, 4, 0]}]},
  {"name": "Menu", "components": [{"type": "FadeInRecorder"}]},
  {"name": "Switch", "components": [{"type": "Slider", "value": 0.5}, {"type": "MenuLangvich", "sl": "Switch", "pl": "Consent"}]},
  {"name": "Typing", "components": [{"type": "AudioSource", "clip": "sounds/click.ogg"}]},
  {"name": "Intro", "components": [{"type": "StartMenuZastavka", "mg": "Menu", "camm": "Film", "al": "Al", "fon": "Canvas/Cover",
    "speedFon": 255, "colorFon": [0, 0, 0, 1], "whiteFon": [1, 1, 1, 1],
    "text1": "Canvas/Line1", "text2": "Canvas/Line2", "text3": "Canvas/Line3", "text4": "Canvas/Line4", "text5": "Canvas/Line5", "text6": "Canvas/Line6",
    "Time": 0.02, "alphas": [255, 255, 255, 255, 255, 255], "speedsAlpha": 200,
    "pointSibirFly": "Map/SibirFly", "pointSibir": "Map/Sibir", "pointMetka": "Map/Metka", "pointMetkaLintara": "Map/MetkaLintara",
    "pointAkadem": "Map/Akadem", "pointFond": "Map/Fond", "speedCam": 5, "speedCam3": 4, "speedMetka": 2,
    "metka": "Map/Marker", "cam": "Film/Camera",
    "enters": ["sounds/click.ogg", "sounds/footstep.ogg", "sounds/door_creak.ogg"],
    "keybor": ["sounds/click.ogg", "sounds/footstep.ogg", "sounds/door_creak.ogg", "sounds/heartbeat.ogg", "sounds/scare_sting.ogg", "sounds/click.ogg"],
    "aus": "Typing", "ch": "."}]},
  {"name": "Consent", "components": [{"type": "polit", "Policy": "Canvas/Policy", "Cameric": "Backdrop",
    "text": ["Canvas/Policy/Sentence", "Canvas/Policy/Link/Label", "Canvas/Policy/Agree/Label", "Canvas/Policy/Refuse/Label"],
    "smz": "Intro", "ml": "Switch"}]}
]})";

// The rig: the store is seeded before the level starts.
class ConsentIntroRig {
public:
    // Seeds before loading, since components may read the store as soon as the level starts.
    // Without a seed the store stays as LevelHost made it.
    void Start(const std::function<void(Store&)>& seed = {}) {
        if (seed) seed(game.GetStore());
        game.LoadText(kConsentIntroLevel);
        game.Frames();
    }
    polit& Consent() { return game.Get<polit>("Consent"); }
    StartMenuZastavka& Intro() { return game.Get<StartMenuZastavka>("Intro"); }
    MenuLangvich& Switch() { return game.Get<MenuLangvich>("Switch"); }
    FadeInRecorder& Menu() { return game.Get<FadeInRecorder>("Menu"); }
    // The path is relative to the panel: "Agree/Label" reads Canvas/Policy/Agree/Label. The text
    // is returned as a copy, so it can be compared with a later one.
    std::string Label(const std::string& path) { return game.Get<Text>("Canvas/Policy/" + path).text; }
    const std::vector<std::string>& LogLines() { return game.GetEngine().services.log->Lines(); }

    // Public, so a test can run further frames or press buttons itself.
    LevelHost game;
};

}  // namespace lt::test
