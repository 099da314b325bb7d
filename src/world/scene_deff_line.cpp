/*
 * Does two separate jobs: the Col operations show and hide sections by fixed index, and OnUpdate
 * plays the ending once VzzAct is set. The ending is a countdown on timer, with the threshold g
 * taken from its full value at start.
 */
#include "world/scene_deff_line.h"

#include "platform/loop/time.h"
#include "platform/services/app.h"
#include "platform/services/services.h"

namespace lt {

void SceneDeffLine::Operations(OperationList& ops) {
    ops("Col1", [this] { Col1(); });
    ops("Col2", [this] { Col2(); });
    ops("Col3", [this] { Col3(); });
    ops("Col4", [this] { Col4(); });
}

void SceneDeffLine::Col1() { SceneGame[0]->SetActive(false); }

void SceneDeffLine::Col2() {
    SceneGame[1]->SetActive(false);
    SceneGame[2]->SetActive(false);
    SceneGame[4]->SetActive(true);
}

void SceneDeffLine::Col3() { SceneGame[3]->SetActive(true); }

void SceneDeffLine::Col4() { SceneGame[1]->SetActive(true); }

// Must be taken before the countdown changes timer. With timer = 15, g is 10: at 5 units a second
// the camera shows after about 1 s and the level load follows after about 3 s.
void SceneDeffLine::OnStart() { g = timer / 1.5f; }

void SceneDeffLine::OnUpdate() {
    if (!VzzAct) return;
    // Written again each frame of the ending, so the pose holds against earlier changes.
    Uuu->transform.SetLocalPosition({0, 0.151f, 0.561f});
    Uuu->transform.SetLocalEulerAngles({-45, 0, 0});
    Effects->SetActive(true);
    ZvD->SetActive(true);
    timer -= 5 * Svc().time->delta;
    if (timer < g) Cam->SetActive(true);
    // Asked again every frame until the level changes.
    if (timer < 0) {
        Load->SetActive(true);
        Svc().app->LoadLevel(1);
    }
}

}  // namespace lt
