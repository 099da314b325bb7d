#pragma once
// The look-around exercise: four targets "1R" … "4R" each filled by looking at them for
// about a second, against a ten-second countdown that every finished target refills;
// when it runs out the exercise starts over. `GameScene` holds its screens by index
// (0 to 5), stepped through by Plas.
#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lt {

class InfoGame : public Component {
public:
    LT_COMPONENT_TYPE(InfoGame)

    static constexpr int kTargets = 4;
    static constexpr float kFull = 10;  // the countdown's length, seconds

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;

    void Plas();  // the next screen
    void Act();   // at step 2, shows entry 5
    void Ofer();  // at step 2, hides entry 5
    void Ttr1();  // runs the countdown by one frame

    void Fields(FieldVisitor& v) override {
        v("GameScene", GameScene);
        v("VremaDeistv", VremaDeistv);
        v("offset", offset);
        v("scv", scv);
        v("speedMT", speedMT);
        v("camer", camer);
        v("rd", rd);
        v("NomderWon", NomderWon);
        v("play", play);
    }
    LinkList<GameObject> GameScene;
    std::vector<float> VremaDeistv{kFull};           // 0: the countdown
    std::vector<float> offset{0.5f, 0.5f, 0.5f, 0.5f};  // progress of targets 1 to 4
    LinkList<Image> scv;                             // 0: the countdown bar
    float speedMT = 1;
    Link<GameObject> camer;                          // found by the tag "MainCamera"
    LinkList<MeshRenderer> rd;                       // the four target surfaces
    int NomderWon = 0;                               // step of the screens
    bool tart[kTargets] = {false, false, false, false};  // target n is done
    Link<GameObject> play;                           // turned back on a restart

private:
    float& Countdown() { return VremaDeistv.at(0); }
    void Restart();
};

// Adds the hero's jump (i = 0) or crouch (i = 1) to this object's button at start.
class YcazButtn : public Component {
public:
    LT_COMPONENT_TYPE(YcazButtn)
    void OnStart() override;
    void Fields(FieldVisitor& v) override {
        v("i", i);
        v("srl", srl);
    }
    int i = 0;
    Link<GameObject> srl;  // the hero, found by the tag "Player"
};

// Bobs a menu decoration up and down: its local height runs 0 … dist … 0.
class PongMenu : public Component {
public:
    LT_COMPONENT_TYPE(PongMenu)
    void OnFixedUpdate() override;
    void Fields(FieldVisitor& v) override {
        v("Variant", Variant);
        v("dist", dist);
        v("mth", mth);
        v("Speed", Speed);
    }
    bool Variant = true;
    float dist = 1;
    float mth = 0;
    float Speed = 1;
};

// Copies Txt into a rich-text label every frame (Txt may be animated).
class MenajemText : public Component {
public:
    LT_COMPONENT_TYPE(MenajemText)
    void OnUpdate() override { textPro->text = Txt; }
    void Fields(FieldVisitor& v) override {
        v("Txt", Txt);
        v("textPro", textPro);
    }
    std::string Txt;
    Link<Text> textPro;
};

}  // namespace lt
