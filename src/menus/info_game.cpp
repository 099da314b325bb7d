#include "menus/info_game.h"

#include <cmath>

#include "hero/player_move_controller.h"
#include "platform/loop/time.h"
#include "platform/physics/physics_queries.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"

namespace lt {

namespace {
constexpr const char* kTargetNames[InfoGame::kTargets] = {"1R", "2R", "3R", "4R"};
}

void InfoGame::Operations(OperationList& ops) {
    ops("Plas", [this] { Plas(); });
    ops("Act", [this] { Act(); });
    ops("Ofer", [this] { Ofer(); });
    ops("Ttr1", [this] { Ttr1(); });
}

void InfoGame::OnStart() {
    camer = Object().GetScene().FindWithTag("MainCamera");
    // Each surface gets its own material, so its texture scrolls alone.
    for (std::size_t n = 0; n < kTargets; ++n) rd[n]->MaterialAt(0);
}

void InfoGame::Restart() {
    for (std::size_t n = 0; n < kTargets; ++n) {
        offset.at(n) = 0.5f;
        rd[n]->MaterialAt(0).textureOffset = {0, 0.5f};
        tart[n] = false;
    }
    play->transform.SetEulerAngles({0, 180, 0});
    camer->transform.SetLocalEulerAngles({0, 180, 0});
    Countdown() = kFull;
}

void InfoGame::OnUpdate() {
    if (Countdown() < 0) Restart();
    Transform& eye = camer->transform;
    if (auto hit = Svc().physics->Raycast(eye.Position(), eye.Forward())) {
        for (std::size_t n = 0; n < kTargets; ++n) {
            if (hit->object->name != kTargetNames[n] || tart[n]) continue;
            GameScene[5]->SetActive(false);
            float& progress = offset.at(n);
            if (progress < 1) progress += Svc().time->delta * 0.5f;
            if (progress > 0.99f) {
                Countdown() = kFull;
                tart[n] = true;
            }
            rd[n]->MaterialAt(0).textureOffset = {0, progress};
        }
    }
    scv[0]->fillAmount = Countdown() / kFull;
}

void InfoGame::Plas() {
    ++NomderWon;
    if (NomderWon == 1) {
        GameScene[0]->SetActive(true);
        GameScene[3]->SetActive(false);
    } else if (NomderWon == 2) {
        GameScene[5]->SetActive(true);
        GameScene[1]->SetActive(true);
        GameScene[2]->SetActive(true);
        GameScene[0]->SetActive(false);
        GameScene[4]->SetActive(false);
    }
}

void InfoGame::Act() {
    if (NomderWon == 2) GameScene[5]->SetActive(true);
}

void InfoGame::Ofer() {
    if (NomderWon == 2) GameScene[5]->SetActive(false);
}

void InfoGame::Ttr1() {
    if (Countdown() > -0.02f) Countdown() -= Svc().time->delta * speedMT;
}

void YcazButtn::OnStart() {
    srl = Object().GetScene().FindWithTag("Player");
    PlayerMoveController* hero = srl->GetComponent<PlayerMoveController>();
    Button* button = Object().GetComponent<Button>();
    if (!hero || !button) return;
    if (i == 0) button->AddListener([hero] { hero->OnClickJump(); });
    if (i == 1) button->AddListener([hero] { hero->OnClickCtrl(); });
}

void PongMenu::OnFixedUpdate() {
    if (!Variant) return;
    const float span = dist > 0 ? dist : 0;
    const float t = static_cast<float>(Svc().time->time) * Speed;
    // A triangle wave: 0 up to dist, then back down to 0.
    mth = span > 0 ? span - std::fabs(std::fmod(t, 2 * span) - span) : 0;
    Vec3 p = Trans().LocalPosition();
    p.y = mth;
    Trans().SetLocalPosition(p);
}

}  // namespace lt
