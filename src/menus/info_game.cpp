/*
 * Runs a timed look-around exercise, wires the jump and crouch buttons to the hero, and moves an
 * object up and down. In the exercise, Ttr1 drains the countdown while OnUpdate casts a ray from
 * the camera and fills the progress of the target it hits. Lighting a target refills the
 * countdown; once it drops below zero, the next OnUpdate starts everything over.
 */
#include "menus/info_game.h"

#include <cmath>
#include <stdexcept>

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

// The methods below index offset and tart up to kTargets without checking, so wrong sizes must be
// refused here.
void InfoGame::Validate() const {
    const std::string where = "InfoGame on \"" + Object().name + "\": ";
    if (VremaDeistv.empty()) throw std::runtime_error(where + "VremaDeistv needs the countdown as its element 0");
    if (offset.size() != kTargets) throw std::runtime_error(where + "offset needs one progress for each of the 4 targets");
    if (tart.size() != kTargets) throw std::runtime_error(where + "tart needs one flag for each of the 4 targets");
}

void InfoGame::OnStart() {
    camer = Object().GetScene().FindWithTag("MainCamera");
    mt.clear();
    for (std::size_t n = 0; n < kTargets; ++n) {
        // A surface without materials gets an empty entry, so mt stays in step with the target
        // numbers.
        mt.push_back(rd[n]->materials.empty() ? "" : rd[n]->materials[0]);
        Own(n);  // the surface's own copy from now on
    }
}

void InfoGame::Restart() {
    for (std::size_t n = 0; n < kTargets; ++n) {
        offset[n] = 0.5f;
        Own(n).textureOffset = {0, 0.5f};
    }
    play->transform.SetEulerAngles({0, 180, 0});
    camer->transform.SetLocalEulerAngles({0, 180, 0});
    tart.assign(kTargets, false);
    Countdown() = kFull;
}

void InfoGame::OnUpdate() {
    // Comes before the ray, so that the look is cast from the camera as Restart left it.
    if (Countdown() < 0) Restart();
    const Transform& eye = camer->transform;
    if (auto hit = Svc().physics->Raycast(eye.Position(), eye.Forward())) {
        for (std::size_t n = 0; n < kTargets; ++n) {
            // A lit target is skipped, so looking at it again cannot refill the countdown.
            if (hit->object->name != kTargetNames[n] || tart[n]) continue;
            GameScene[5]->SetActive(false);
            float& progress = offset[n];
            // From 0.5 at half a unit per second, passing 0.99 takes about one second of looking;
            // looking away keeps what was gained.
            if (progress < 1) progress += Svc().time->delta * 0.5f;
            if (progress > 0.99f) {
                Countdown() = kFull;
                tart[n] = true;
            }
            Own(n).textureOffset = {0, progress};
        }
    }
    scv[0]->fillAmount = Countdown() / kFull;
}

void InfoGame::Plas() {
    // A third call changes only the count, and from then on Act and Ofer do nothing, as they need
    // exactly 2.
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
    // With 0.01 left, a step of 0.016 ends at -0.006, and being below zero is what makes OnUpdate
    // restart.
    if (Countdown() > -0.02f) Countdown() -= Svc().time->delta * speedMT;
}

void YcazButtn::OnStart() {
    srl = Object().GetScene().FindWithTag("Player");
    Button& button = NeedComponent<Button>(Object(), "Button");
    NeedComponent<PlayerMoveController>(*srl, "PlayerMoveController");  // reported at start, not at a press
    // The hero is looked up again at each press: one removed since is a missing link for
    // that press, not a dangling pointer.
    auto hero = [this]() -> PlayerMoveController& { return NeedComponent<PlayerMoveController>(*srl, "PlayerMoveController"); };
    if (i == 0) button.AddListener([hero] { hero().OnClickJump(); });
    if (i == 1) button.AddListener([hero] { hero().OnClickCtrl(); });
}

void PongMenu::OnFixedUpdate() {
    if (!Variant) return;
    // A triangle wave over the time since start: 0 up to dist, then back down to 0.
    const float t = std::fabs(static_cast<float>(Svc().time->time) * Speed);
    // With dist 3 and t 4 this gives 3 - |4 - 3| = 2, on the way down; a dist of 0 would make fmod
    // return NaN.
    mth = dist > 0 ? dist - std::fabs(std::fmod(t, 2 * dist) - dist) : 0;
    Vec3 p = thr->LocalPosition();
    p.y = mth;
    thr->SetLocalPosition(p);
}

}  // namespace lt
