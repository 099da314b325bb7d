#include "hero/player_move_controller.h"

#include <algorithm>

#include "hero/damage_zones.h"
#include "hero/docher_invent.h"
#include "hero/vozvrat.h"
#include "hero/wall_slide.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/math/numbers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "persistence/keys.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"
#include "presentation/event_sounds.h"

namespace lt {

void PlayerMoveController::Operations(OperationList& ops) {
    ops("OnClickJump", [this] { OnClickJump(); });
    ops("OnClickCtrl", [this] { OnClickCtrl(); });
    ops("SpawnJump", [this] { SpawnJump(); });
    ops("SpawnCtrl", [this] { SpawnCtrl(); });
    ops("AdminOn", [this] { AdminOn(); });
    ops("AdminOff", [this] { AdminOff(); });
    ops("NoclipeOn", [this] { NoclipeOn(); });
    ops("LightNoclipeOn", [this] { LightNoclipeOn(); });
}

void PlayerMoveController::OnCreate() {
    _rigidbody = Object().GetComponent<RigidBody>();
    _rigi = Cam->GetComponent<RigidBody>();
    Joystick& right = *rightController;
    subscribedTo_ = &right;
    movedSub_ = right.OnMoved([this](Vec2 v) { RightController_TouchEvent(v); });
    touchSub_ = right.OnTouch([this](bool present) { RightController_TouchStateEvent(present); });
}

void PlayerMoveController::OnRemove() {
    // The joystick may already be gone with its canvas; then there is nothing to undo.
    if (Joystick* right = subscribedTo_.Get()) {
        right->Unsubscribe(movedSub_);
        right->Unsubscribe(touchSub_);
    }
    subscribedTo_.Clear();
}

void PlayerMoveController::OnStart() {
    Ca = &Cam->transform;
    sp = speedMovements;
    // 55 gives 100 degrees per second; a fresh store gives 0 and the hero cannot turn.
    speedContinuousLook = Svc().store->GetFloat(keys::kSensitivity) / 55.0f * 100.0f;
}

void PlayerMoveController::OnUpdate() {
    RigidBody& body = *_rigidbody;
    const float dt = Svc().time->delta;

    // Only a damaging landing resets it, so a hard fall onto plain ground is charged later.
    // A landing is charged as the body enters the landing floor, a step or two before the
    // floor has stopped it: the speed it still shows until then is the fall just charged,
    // not a new one, or walking off the landing floor and back on would charge it again.
    const float down = -body.Velocity().y;
    if (landing_ && down < kHardLanding) landing_ = false;
    if (!landing_ && SpeedDown < down) SpeedDown = down;

    SetUpMode(speedMovements);
    Walk(dt);
    if (continuousRightController) ContinuousLook(dt);
}

void PlayerMoveController::Walk(float dt) {
    const Vec2 l = leftController->Vector();
    const float v = speedMovements;
    Transform& t = Trans();
    const Vec3 seen = t.Position();
    const bool pending = move_ && move_->fixedTime == Svc().time->fixedTime && move_->seen == seen;
    const Vec3 from = pending ? move_->target : seen;
    // In noclip the body's forward includes its pitch: the hero flies where he looks.
    Vec3 move = t.Forward() * (l.y * dt * v) + t.Right() * (l.x * dt * v);
    if (!noclipActivated) move = StopAtWalls(from, move);
    const Vec3 target = from + move;
    _rigidbody->MovePosition(target);
    move_ = MoveRequest{Svc().time->fixedTime, target, seen};
}

void PlayerMoveController::SetUpMode(float& v) {
    RigidBody& body = *_rigidbody;
    if (noclipActivated) {
        Ca->SetLocalEulerAngles({0, 0, 0});
        Ca->SetLocalPosition({0, 0, 0});
        vzr->enabled = false;
        v = SpedNoclip;
        body.SetUseGravity(false);
        body.SetKinematic(true);
    } else {
        // The fall-out guard is not switched back on: once noclip was used it stays off.
        Ca->SetLocalPosition({0, kCameraHeight, 0});
        v = sp;
        body.SetUseGravity(true);
        body.SetKinematic(false);
    }
}

Vec3 PlayerMoveController::StopAtWalls(Vec3 from, Vec3 move) {
    const CapsuleCollider* capsule = Object().GetComponent<CapsuleCollider>();
    if (!capsule) return move;
    const WallSlideDef def{capsule->radius, std::max(0.0f, capsule->height / 2 - capsule->radius)};
    // Only the level part meets walls; a pitched body's climb or dive is left to the step.
    const Vec3 level = SlideAlongWalls(*Svc().physics, Object(), from + capsule->center, {move.x, 0, move.z}, def);
    return {level.x, move.y, level.z};
}

void PlayerMoveController::ContinuousLook(float dt) {
    const Vec2 r = rightController->Vector();
    const float k = speedContinuousLook;
    Transform& t = Trans();
    // In noclip the whole body pitches and the camera stays level on it.
    Transform& pitched = noclipActivated ? t : *Ca;
    const float seenYaw = t.LocalEulerAngles().y;
    const float seenPitch = pitched.LocalEulerAngles().x;
    const bool pending = look_ && look_->noclip == noclipActivated && look_->fixedTime == Svc().time->fixedTime &&
                         look_->seenYaw == seenYaw && look_->seenPitch == seenPitch;
    const float yaw = (pending ? look_->yaw : seenYaw) + r.x * dt * k;
    const float pitch = (pending ? look_->pitch : seenPitch) - r.y * dt * k;
    if (!noclipActivated) {
        _rigidbody->MoveRotation(Quat::Euler({0, yaw, 0}));
        const Quat c = Quat::Euler({pitch, yaw, 0});
        // The pitch band is -65..65 degrees; the snap acts once past 67 either way.
        const float p = Ca->LocalEulerAngles().x;
        if (p > 100 && p < 293) Ca->SetLocalEulerAngles({295, 0, 0});
        else if (p <= 100 && p > 67) Ca->SetLocalEulerAngles({65, 0, 0});
        _rigi->MoveRotation(c);
    } else {
        _rigidbody->MoveRotation(Quat::Euler({pitch, yaw, 0}));
    }
    look_ = LookRequest{Svc().time->fixedTime, noclipActivated, yaw, pitch, t.LocalEulerAngles().y, pitched.LocalEulerAngles().x};
}

void PlayerMoveController::RightController_TouchEvent(Vec2 vector) {
    if (continuousRightController) return;
    prevRightTouchPos = vector;
    // The body itself pitches in this mode, without a limit.
    const Vec2 r = rightController->Vector();
    const float dt = Svc().time->delta;
    const float k = speedContinuousLook;
    const Vec3 e = Trans().LocalEulerAngles();
    _rigidbody->MoveRotation(Quat::Euler({e.x - r.y * dt * k, e.y + r.x * dt * k, 0}));
}

void PlayerMoveController::RightController_TouchStateEvent(bool /*touchPresent*/) {
    if (continuousRightController) return;
    prevRightTouchPos = {0, 0};
}

void PlayerMoveController::OnClickJump() {
    // No ground test: every press adds, in mid-air too.
    _rigidbody->AddVelocity({0, kJumpSpeed, 0});
}

void PlayerMoveController::OnClickCtrl() {
    garaj = !garaj;
    CapsuleCollider* capsule = Object().GetComponent<CapsuleCollider>();
    if (!capsule) throw MissingLink{"CapsuleCollider"};
    capsule->height = garaj ? kCrouchHeight : kStandHeight;
}

void PlayerMoveController::SpawnJump() { Spawn(*JumpButtn); }
void PlayerMoveController::SpawnCtrl() { Spawn(*CtrlButtn); }

void PlayerMoveController::Spawn(GameObject& buttonTemplate) {
    GameObject& canvas = *Canv;
    GameObject& copy = Object().GetScene().Instantiate(buttonTemplate);
    copy.transform.SetParent(&canvas.transform);
    Rect* rect = copy.GetComponent<Rect>();
    if (!rect) return;
    rect->SetLocalPosition({0, 0, 0});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetLocalScale({1, 1, 1});
}

void PlayerMoveController::AdminOn() {
    AdnimMod->SetActive(true);
    AdminFon->SetActive(true);
}

void PlayerMoveController::AdminOff() {
    AdnimMod->SetActive(false);
    AdminFon->SetActive(false);
}

void PlayerMoveController::NoclipeOn() {
    butnNc->SetActive(!butnNc->ActiveSelf());
    butnNcOff->SetActive(!butnNcOff->ActiveSelf());
    noclipActivated = !noclipActivated;
}

void PlayerMoveController::LightNoclipeOn() {
    butnLg->SetActive(!butnLg->ActiveSelf());
    butnLgOff->SetActive(!butnLgOff->ActiveSelf());
    nocLig->SetActive(!nocLig->ActiveSelf());
}

void PlayerMoveController::Bleed(float krov) {
    Krov = krov;  // a new hit sets the bleed afresh, it does not add
    ActrKrov = true;
}

void PlayerMoveController::EnterZone(const DamageZone& zone, float dt) {
    const float scale = zone.rate == DamageZone::PerSecond ? dt : 1.0f;
    herovInvent->Heps += zone.health * scale;
    if (zone.stopsBleeding && eslH) Red->Stop();
    if (zone.bleed > 0) Bleed(zone.bleed);
    Svc().log->Line(zone.log);
}

// Landings and the one-off zones.
void PlayerMoveController::OnTriggerEnter(Collider& other) {
    const std::string& name = other.Object().name;
    if (name == "Ears" && SpeedDown > kHardLanding) {
        const float damage = 6 * SpeedDown;
        herovInvent->Heps -= damage;
        SpeedDown = 0;
        landing_ = true;
        Bleed(10);
        PlayCue(Svc(), Cue::HardLanding);
        Svc().log->Line("Bbb -" + FormatFloat(damage));
    }
    if (const DamageZone* zone = DamageZoneNamed(name); zone && zone->rate == DamageZone::OnEntry) EnterZone(*zone, 0);
}

// The zones that act every physics step while the body is inside.
void PlayerMoveController::OnTriggerStay(Collider& other) {
    const DamageZone* zone = DamageZoneNamed(other.Object().name);
    if (zone && zone->rate != DamageZone::OnEntry) EnterZone(*zone, Svc().time->delta);
}

void PlayerMoveController::OnFixedUpdate() {
    if (!eslH) return;
    if (Krov <= 0) {
        Red->Stop();
        ActivRed = true;
        ActrKrov = false;
    } else if (ActrKrov) {
        if (ActivRed) {
            Red->Play();
            PlayCue(Svc(), Cue::Bleeding);
            ActivRed = false;
        }
        Krov -= Svc().time->delta * Speed;
    }
}

}  // namespace lt
