#pragma once
// The look-around exercise: four targets "1R" … "4R" each filled by looking at them for
// about a second, against a ten-second countdown that every finished target refills;
// when it runs out the exercise starts over. `GameScene` holds its screens by index
// (0 to 5), stepped through by Plas.
#include <string>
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

    static constexpr std::size_t kTargets = 4;
    static constexpr float kFull = 10;  // the countdown's length, seconds

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;
    // Refuses a level whose countdown, progress or done lists cannot hold four targets.
    void Validate() const override;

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
        v("mt", mt);
        v("rd", rd);
        v("NomderWon", NomderWon);
        v("tart", tart);
        v("play", play);
    }
    LinkList<GameObject> GameScene;
    std::vector<float> VremaDeistv{kFull};              // 0: the countdown
    std::vector<float> offset{0.5f, 0.5f, 0.5f, 0.5f};  // progress of targets 1 to 4
    LinkList<Image> scv;                                // 0: the countdown bar
    float speedMT = 1;
    Link<GameObject> camer;                             // found by the tag "MainCamera"
    // The level materials the four surfaces took their own copies of before the first
    // frame; the copies live on the renderers (MaterialAt(0)), so each scrolls alone.
    std::vector<std::string> mt;
    LinkList<MeshRenderer> rd;                          // the four target surfaces
    int NomderWon = 0;                                  // step of the screens
    std::vector<bool> tart = std::vector<bool>(kTargets, false);  // target n is done
    Link<GameObject> play;                              // turned back on a restart

private:
    float& Countdown() { return VremaDeistv[0]; }
    Material& Own(std::size_t n) { return rd[n]->MaterialAt(0); }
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
    void OnCreate() override { thr = &Trans(); }
    void OnFixedUpdate() override;
    void Fields(FieldVisitor& v) override {
        v("Variant", Variant);
        v("dist", dist);
        v("mth", mth);
        v("thr", thr);
        v("Speed", Speed);
    }
    bool Variant = true;
    float dist = 1;
    float mth = 0;
    Link<Transform> thr;  // its own object's placement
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
