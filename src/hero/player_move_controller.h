#pragma once
// The hero's first-person body: walks with the left joystick and looks with the right one,
// jumps and crouches, flies through walls in noclip, takes the damage and healing of the
// zones it touches and of hard landings, and shows the red bleeding on screen. It sits on
// the object tagged "Player" (rigid body, capsule collider); the camera `Cam` is a child
// with a rigid body of its own. The body turns about the vertical (yaw), the camera up and
// down (pitch).
#include <optional>

#include "hero/docher_invent.h"
#include "hero/vozvrat.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/joystick.h"

namespace lt {

struct DamageZone;

class PlayerMoveController : public Component {
public:
    LT_COMPONENT_TYPE(PlayerMoveController)

    static constexpr float kCameraHeight = 0.611f;  // camera above the body's origin
    static constexpr float kJumpSpeed = 4.3f;       // added upward speed per press
    static constexpr float kStandHeight = 1.73f;
    static constexpr float kCrouchHeight = 1.0f;
    static constexpr float kHardLanding = 5.5f;     // downward speed an "Ears" landing forgives

    void Operations(OperationList& ops) override;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnRemove() override;

    // ---- Operations ----
    void OnClickJump();
    void OnClickCtrl();
    void SpawnJump();
    void SpawnCtrl();
    void AdminOn();
    void AdminOff();
    void NoclipeOn();
    void LightNoclipeOn();
    // The look mode: true = every frame, false = on each joystick event.
    void SetContinuousRightController(bool continuous) { continuousRightController = continuous; }

    // Joystick events of the right stick.
    void RightController_TouchEvent(Vec2 vector);
    void RightController_TouchStateEvent(bool touchPresent);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("leftController", leftController);
        v("rightController", rightController);
        v("speedMovements", speedMovements);
        v("sp", sp);
        v("speedContinuousLook", speedContinuousLook);
        v("continuousRightController", continuousRightController);
        v("Cam", Cam);
        v("Ca", Ca);
        v("_rigidbody", _rigidbody);
        v("_rigi", _rigi);
        v("prevRightTouchPos", prevRightTouchPos);
        v("noclipActivated", noclipActivated);
        v("garaj", garaj);
        v("SpedNoclip", SpedNoclip);
        v("vzr", vzr);
        v("nocLig", nocLig);
        v("herovInvent", herovInvent);
        v("JumpButtn", JumpButtn);
        v("CtrlButtn", CtrlButtn);
        v("Canv", Canv);
        v("SpeedDown", SpeedDown);
        v("Krov", Krov);
        v("Speed", Speed);
        v("Red", Red);
        v("ActivRed", ActivRed);
        v("ActrKrov", ActrKrov);
        v("eslH", eslH);
        v("AdnimMod", AdnimMod);
        v("AdminFon", AdminFon);
        v("butnNc", butnNc);
        v("butnNcOff", butnNcOff);
        v("butnLg", butnLg);
        v("butnLgOff", butnLgOff);
    }
    Link<Joystick> leftController;    // x strafe right, y forward
    Link<Joystick> rightController;   // x turn right, y look up
    float speedMovements = 5;         // m/s at full deflection, rewritten every frame
    float sp = 4.5f;                  // walking speed outside noclip
    float speedContinuousLook = 100;  // degrees per second at full deflection
    bool continuousRightController = true;
    Link<GameObject> Cam;             // the camera object, a child of the body
    Link<Transform> Ca;               // its transform, taken before the first frame
    Link<RigidBody> _rigidbody;       // the body's
    Link<RigidBody> _rigi;            // the camera's
    Vec2 prevRightTouchPos;
    bool noclipActivated = false;
    bool garaj = false;               // crouching
    float SpedNoclip = 8;             // flight speed in noclip
    Link<Vozvrat> vzr;                // the fall-out guard, off once noclip is used
    Link<GameObject> nocLig;          // the lighting the lighting toggle shows and hides
    Link<DocherInvent> herovInvent;   // owner of the health Heps
    Link<GameObject> JumpButtn;       // button templates
    Link<GameObject> CtrlButtn;
    Link<GameObject> Canv;            // the canvas that receives spawned buttons
    float SpeedDown = 0;              // greatest downward speed since the last damaging landing
    float Krov = 0;                   // bleed time left, in units of Speed per second
    float Speed = 2;
    Link<ParticleSystem> Red;         // red blood on screen
    bool ActivRed = false;            // the particles are stopped and may be started
    bool ActrKrov = false;            // a bleed is running
    bool eslH = false;                // the bleed effect is on in this level
    Link<GameObject> AdnimMod;
    Link<GameObject> AdminFon;
    Link<GameObject> butnNc;
    Link<GameObject> butnNcOff;
    Link<GameObject> butnLg;
    Link<GameObject> butnLgOff;

private:
    void SetUpMode(float& v);
    void Walk(float dt);
    Vec3 StopAtWalls(Vec3 from, Vec3 move);  // see wall_slide.h
    void ContinuousLook(float dt);
    void Spawn(GameObject& buttonTemplate);
    void Bleed(float krov);
    void EnterZone(const DamageZone& zone, float dt);  // one row of damage_zones.h

    // The joystick the events were subscribed on, kept apart from `rightController` so
    // that removal unsubscribes from it even if the link was pointed elsewhere since.
    Link<Joystick> subscribedTo_;
    int movedSub_ = 0, touchSub_ = 0;
    bool landing_ = false;  // a landing was charged and the body is still stopping

    // The continuous look's last request. Until a physics step carries it out the
    // transforms still show the angles before it, and a frame turning on from those would
    // replace the turn of the frame before: at 60 frames a second over 50 steps a second a
    // sixth of the turn was lost. The next frame turns on from the request instead while
    // no step has run and nothing else has turned the body or the camera since.
    struct LookRequest {
        double fixedTime;         // the clock's fixed-step time when it was made
        bool noclip;              // the body pitched (noclip), not the camera
        float yaw, pitch;         // the angles asked for
        float seenYaw, seenPitch; // the transforms' angles left behind
    };
    std::optional<LookRequest> look_;

    // The walk's last request, kept for the same reason: a frame between two steps walks on
    // from the place the frame before asked for, or its stride would be lost (a sixth of
    // the speed at 60 frames a second, two thirds at 144). Any step, or anything else
    // moving the body meanwhile, ends it.
    struct MoveRequest {
        double fixedTime;  // the clock's fixed-step time when it was made
        Vec3 target;       // the place asked for
        Vec3 seen;         // the body's place it was asked from
    };
    std::optional<MoveRequest> move_;
};

}  // namespace lt
