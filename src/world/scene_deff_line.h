#pragma once
// The level's section switcher and its final sequence. The switch operations show and
// hide the level's sections as the hero goes; once VzzAct is set the final sequence puts
// the ending on screen frame by frame and loads the first game level.
#include "hero/hooks.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class SceneDeffLine : public LevelScriptBase {
public:
    LT_COMPONENT_TYPE(SceneDeffLine)

    SceneDeffLine() { SceneGame.items.resize(5); }

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;
    // The hero state's pick-up ray met the object "Vzz".
    void StartVzz() override { VzzAct = true; }

    void Col1();  // hides section 0
    void Col2();  // hides sections 1 and 2, shows section 4
    void Col3();  // shows section 3
    void Col4();  // shows section 1

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Effects", Effects);
        v("ZvD", ZvD);
        v("Cam", Cam);
        v("Uuu", Uuu);
        v("Load", Load);
        v("VzzAct", VzzAct);
        v("timer", timer);
        v("g", g);
        v("SceneGame", SceneGame);
    }
    Link<GameObject> Effects;        // shown when the final sequence runs
    Link<GameObject> ZvD;            // shown when the final sequence runs
    Link<GameObject> Cam;            // shown late in the final sequence
    Link<GameObject> Uuu;            // put in its final pose when the sequence runs
    Link<GameObject> Load;           // the loading screen, shown at the end
    bool VzzAct = false;             // the final sequence runs; set by the hero state
    float timer = 0;                 // its countdown
    float g = 0;                     // timer / 1.5, taken at start
    LinkList<GameObject> SceneGame;  // the five sections
};

}  // namespace lt
