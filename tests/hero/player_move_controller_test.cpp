// The hero's body: walking and look speed, walls, the pitch band, the event-driven look,
// jumping, crouching, noclip, the zones and hard landings, the bleeding, and the toggles.
#include "hero/vozvrat.h"
#include "hero_fixture.h"
#include "platform/app/script.h"
#include "platform/math/numbers.h"
#include "platform/physics/capsule_collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/rect.h"

namespace lt::test {
namespace {

class Movement : public HeroLevel {
protected:
    void Script(const std::string& text) { GetHost().SetScript(ParseScript(text, "test-script")); }
    Transform& CameraT() { return Find("Player/Camera").transform; }
    float Yaw() { return Hero().transform.LocalEulerAngles().y; }
    // Asks the camera's body for the same pitch, so the next physics step keeps it.
    void SetPitch(float pitch) {
        CameraT().SetLocalEulerAngles({pitch, 0, 0});
        Find("Player/Camera").GetComponent<RigidBody>()->MoveRotation(CameraT().Rotation());
    }
    bool Has(const std::string& line) { return LineCount(line) > 0; }
};

TEST_F(Movement, LookSpeedComesFromTheStoredSensitivity) {
    struct Case { bool stored; float senc; float lookSpeed; bool turns; };
    for (Case c : {Case{false, 0, 0, false}, Case{true, 55, 100, true}, Case{true, 110, 200, true}}) {
        Start([&](Store& s) { if (c.stored) s.SetFloat(keys::kSensitivity, c.senc); });
        SCOPED_TRACE(c.senc);
        EXPECT_NEAR(Move().speedContinuousLook, c.lookSpeed, 1e-4f);
        Script("0 stick right 1 0\n0 stick left 0 1\n");
        const float z0 = Hero().transform.Position().z;
        Seconds(0.5f);
        // Walking works either way; turning only with a look speed.
        EXPECT_GT(Hero().transform.Position().z, z0 + 0.5f);
        if (c.turns) EXPECT_GT(Yaw(), 10);
        else EXPECT_NEAR(Yaw(), 0, 1e-3f);
        Script("0 stick right 0 0\n0 stick left 0 0\n");
        Frames(1);
    }
}

// Frames that fall between two physics steps must add their turn as well: a 60 Hz or
// 144 Hz screen over 50 Hz steps, slow frames, and a step longer than a frame; walking
// (the camera pitches) and in noclip (the whole body does).
TEST_F(Movement, TheLookTurnsAtTheSensitivityRateWhateverTheFrameRateAndTheStep) {
    struct Case { float frame; float step; bool noclip; };
    for (Case c : {Case{1.0f / 60, 0.02f, false}, Case{1.0f / 30, 0.02f, false}, Case{1.0f / 144, 0.02f, false},
                   Case{1.0f / 60, 1.0f / 30, false}, Case{0.02f, 0.02f, false}, Case{1.0f / 60, 0.02f, true},
                   Case{1.0f / 144, 0.02f, true}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " s, step " + std::to_string(c.step) + " s" +
                     (c.noclip ? ", noclip" : ""));
        Start([](Store& s) { s.SetFloat(keys::kSensitivity, 55); });
        GetEngine().time.fixedDelta = c.step;
        if (c.noclip) Move().NoclipeOn();
        const int frames = static_cast<int>(std::lround(1.2 / c.frame));
        const float held = static_cast<float>(frames) * c.frame;  // seconds the stick is held
        // Right at full deflection and up at a fifth: 100 and 20 degrees a second.
        Script(std::to_string(Elapsed()) + " stick right 1 0.2\n");
        Frames(frames, c.frame);
        Script(std::to_string(Elapsed()) + " stick right 0 0\n");
        Frames(4, c.frame);
        const Transform& pitched = c.noclip ? Hero().transform : CameraT();
        // Within one frame's turn: the script's times fall on whole frames.
        EXPECT_NEAR(Yaw(), 100 * held, 100 * c.frame + 0.01f);
        EXPECT_NEAR(pitched.LocalEulerAngles().x, 360 - 20 * held, 20 * c.frame + 0.01f);
        GetEngine().time.fixedDelta = 0.02f;
    }
}

// The same for walking: a frame between two physics steps walks on from the place the frame
// before asked for. Full stick for a second on flat ground covers the walking speed's
// metres (4.5, and 9 flying in noclip) at any frame rate and step length.
TEST_F(Movement, TheWalkCoversTheSpeedsDistanceWhateverTheFrameRateAndTheStep) {
    struct Case { float frame; float step; bool noclip; };
    for (Case c : {Case{1.0f / 30, 0.02f, false}, Case{1.0f / 60, 0.02f, false}, Case{1.0f / 144, 0.02f, false},
                   Case{1.0f / 60, 1.0f / 30, false}, Case{1.0f / 144, 0.01f, false}, Case{0.02f, 0.02f, false},
                   Case{1.0f / 30, 0.02f, true}, Case{1.0f / 60, 0.02f, true}, Case{1.0f / 144, 0.02f, true}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " s, step " + std::to_string(c.step) + " s" +
                     (c.noclip ? ", noclip" : ""));
        Start();
        GetEngine().time.fixedDelta = c.step;
        if (c.noclip) Move().NoclipeOn();
        Frames(4, c.frame);
        const Vec3 start = Hero().transform.Position();
        const int frames = static_cast<int>(std::lround(1.0 / c.frame));
        const float held = static_cast<float>(frames) * c.frame;
        Script(std::to_string(Elapsed()) + " stick left 0 1\n");
        Frames(frames, c.frame);
        Script(std::to_string(Elapsed()) + " stick left 0 0\n");
        Frames(6, c.frame);
        const Vec3 moved = Hero().transform.Position() - start;
        const float speed = c.noclip ? 9.0f : 4.5f;
        // Within one frame's walk: the script's times fall on whole frames.
        EXPECT_NEAR(moved.z, speed * held, speed * c.frame + 0.02f);
        EXPECT_NEAR(moved.x, 0, 0.01f);
        EXPECT_NEAR(moved.y, 0, 0.02f) << "on the floor, or level in flight";
        GetEngine().time.fixedDelta = 0.02f;
    }
}

// Walking on into a wall, however long and at any frame rate, the hero stands against its
// face and no further: a thin wall is not walked through. Met at a slant, he slides along it.
TEST_F(Movement, AWallStopsTheWalkAtItsFaceAndTheRestSlidesAlongIt) {
    struct Case { float frame; float x; float y; };
    for (Case c : {Case{1.0f / 30, 0, 1}, Case{1.0f / 60, 0, 1}, Case{1.0f / 144, 0, 1}, Case{1.0f / 60, 0.6f, 0.8f},
                   Case{1.0f / 144, -0.6f, 0.8f}}) {
        SCOPED_TRACE("frame " + std::to_string(c.frame) + " s, stick " + std::to_string(c.x) + " " + std::to_string(c.y));
        Start();
        PutHero({20, 0.865f, 0});
        Frames(2, c.frame);
        const int frames = static_cast<int>(std::lround(1.5 / c.frame));  // 6.75 m of walking
        Script(std::to_string(Elapsed()) + " stick left " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n");
        Frames(frames, c.frame);
        Script(std::to_string(Elapsed()) + " stick left 0 0\n");
        Frames(6, c.frame);
        // The wall's face is at z = 3 and the capsule's radius 0.35.
        const Vec3 at = Hero().transform.Position();
        EXPECT_NEAR(at.z, 3.0f - 0.35f, 0.02f);
        // Along the wall the whole sideways part of the walk is made.
        EXPECT_NEAR(at.x, 20 + 4.5f * c.x * static_cast<float>(frames) * c.frame, 4.5f * c.frame + 0.02f);
    }
}

TEST_F(Movement, ThePitchIsSnappedBackOncePastTheBand) {
    struct Case { float pitch; float after; };
    for (Case c : {Case{66, 66}, Case{67, 67}, Case{67.5f, 65}, Case{68, 65}, Case{292, 295}, Case{293, 293}, Case{294, 294}}) {
        Start([](Store& s) { s.SetFloat(keys::kSensitivity, 55); });
        SetPitch(c.pitch);
        Frames(1);
        EXPECT_NEAR(CameraT().LocalEulerAngles().x, c.after, 0.05f) << "from " << c.pitch;
    }
}

TEST_F(Movement, TheEventDrivenLookTurnsTheBodyOncePerJoystickEvent) {
    struct Case { float rx, ry; float pitch, yaw; };
    const float step = 100.0f / 60;  // one frame at 100 degrees per second
    for (Case c : {Case{1, 0, 0, step}, Case{0, 1, 360 - step, 0}}) {
        Start([](Store& s) { s.SetFloat(keys::kSensitivity, 55); });
        Move().SetContinuousRightController(false);
        Script("0 stick right " + std::to_string(c.rx) + " " + std::to_string(c.ry) + "\n");
        Frames(30);
        SCOPED_TRACE(std::to_string(c.rx) + "," + std::to_string(c.ry));
        const Vec3 e = Hero().transform.LocalEulerAngles();
        EXPECT_NEAR(WrapDegrees(e.x), c.pitch, 0.01f);
        EXPECT_NEAR(WrapDegrees(e.y), c.yaw, 0.01f);
        EXPECT_EQ(Move().prevRightTouchPos.x, c.rx);
        EXPECT_EQ(Move().prevRightTouchPos.y, c.ry);
        // The camera stays level in this mode.
        EXPECT_NEAR(CameraT().LocalEulerAngles().x, 0, 1e-3f);
    }
}

TEST_F(Movement, EveryJumpPressAddsUpwardSpeedAlsoInTheAir) {
    for (int presses : {1, 3}) {
        Start();
        PutHero({0, 12, 0});
        Frames(10);
        const float before = Body().Velocity().y;
        ASSERT_LT(before, -1) << "falling";
        for (int i = 0; i < presses; ++i) Move().OnClickJump();
        EXPECT_NEAR(Body().Velocity().y, before + 4.3f * presses, 1e-4f) << presses << " presses";
    }
}

TEST_F(Movement, CrouchingTogglesTheCapsuleHeight) {
    Start();
    CapsuleCollider& capsule = *Hero().GetComponent<CapsuleCollider>();
    for (auto [crouching, height] : {std::pair{true, 1.0f}, std::pair{false, 1.73f}, std::pair{true, 1.0f}}) {
        Move().OnClickCtrl();
        EXPECT_EQ(Move().garaj, crouching);
        EXPECT_EQ(capsule.height, height);
        Frames(2);
        EXPECT_NEAR(CameraT().LocalPosition().y, 0.611f, 1e-6f);
    }
}

TEST_F(Movement, NoclipFliesWhereTheHeroLooksAndLeavesTheFallGuardOff) {
    Start([](Store& s) { s.SetFloat(keys::kSensitivity, 55); });
    Vozvrat& guard = *Hero().GetComponent<Vozvrat>();
    Move().NoclipeOn();
    EXPECT_FALSE(Find("Canvas/NoclipOn").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/NoclipOff").ActiveSelf());
    Frames(2);
    EXPECT_TRUE(Body().isKinematic);
    EXPECT_FALSE(Body().useGravity);
    EXPECT_FALSE(guard.enabled);
    EXPECT_EQ(Move().speedMovements, 9);
    EXPECT_LT(CameraT().LocalPosition().Length(), 1e-6f);

    // Pitched 30 degrees down and pushed forward, the body flies down into the floor's level.
    Body().MoveRotation(Quat::Euler({30, 0, 0}));
    Frames(2);
    const Vec3 start = Hero().transform.Position();
    Script("0 stick left 0 1\n");
    Seconds(0.5f);
    const Vec3 moved = Hero().transform.Position() - start;
    EXPECT_LT(moved.y, -0.5f);
    EXPECT_GT(moved.z, 1.0f);
    Script("0 stick left 0 0\n");

    Move().NoclipeOn();
    Frames(2);
    EXPECT_FALSE(Body().isKinematic);
    EXPECT_TRUE(Body().useGravity);
    EXPECT_EQ(Move().speedMovements, Move().sp);
    EXPECT_NEAR(CameraT().LocalPosition().y, 0.611f, 1e-6f);
    EXPECT_FALSE(guard.enabled);
    EXPECT_TRUE(Find("Canvas/NoclipOn").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/NoclipOff").ActiveSelf());
}

TEST_F(Movement, HardLandingsOnEarsCostSixTimesTheFallSpeed) {
    struct Case { float speedDown; float damage; const char* line; };
    for (Case c : {Case{5.5f, 0, nullptr}, Case{5.6f, 33.6f, "Bbb -33.6"}}) {
        Start();
        Frames(10);
        Move().SpeedDown = c.speedDown;
        PutHero({-40, 0.865f, 0});
        Frames(5);
        SCOPED_TRACE(c.speedDown);
        EXPECT_NEAR(State().Heps, 100 - c.damage, 1e-4f);
        if (c.line) {
            EXPECT_EQ(LineCount(c.line), 1);
            EXPECT_LT(Move().SpeedDown, 0.01f) << "reset, then only the standing body's jitter";
            EXPECT_TRUE(Move().ActrKrov);
            EXPECT_GT(Move().Krov, 9.8f);
        } else {
            EXPECT_TRUE(Lines().empty());
            EXPECT_NEAR(Move().SpeedDown, c.speedDown, 1e-4f);
        }
    }
}

TEST_F(Movement, AHardFallOntoPlainGroundIsChargedAtTheNextLanding) {
    Start();
    PutHero({-20, 4, 0});
    Seconds(2);
    const float fall = Move().SpeedDown;
    ASSERT_GT(fall, 5.5f) << "a real fall from 3 m";
    EXPECT_EQ(State().Heps, 100);
    EXPECT_NEAR(Body().Velocity().y, 0, 0.1f) << "standing again";
    // Much later, a gentle step onto the landing pad.
    Seconds(1);
    PutHero({-40, 0.865f, 0});
    Frames(5);
    EXPECT_NEAR(State().Heps, 100 - 6 * fall, 1e-3f);
    EXPECT_EQ(LineCount("Bbb -" + FormatFloat(6 * fall)), 1);
}

TEST_F(Movement, ZonesChangeHealthPerStepOrPerSecond) {
    struct Case { const char* zone; float fixedStep; float change; const char* line; };
    const Case cases[] = {
        {"HepZone", 0.02f, -25, "-0.5f"}, {"HepZone", 0.01f, -50, "-0.5f"},  // per step
        {"Damag1", 0.02f, -18, "-16"},    {"Damag1", 0.01f, -18, "-16"},     // per second
        {"Damag2", 0.02f, -1, "-1f"},     {"HAHA", 0.02f, 24, "+12"},
        {"Amo", 0.02f, 0, "-20"},         {"Bum-6.5", 0.02f, 0, "-25"},      // once, on entering
    };
    for (const Case& c : cases) {
        Start();
        GetEngine().time.fixedDelta = c.fixedStep;
        PutHero(Find(std::string("Zones/") + c.zone).transform.Position() - Vec3{0, 0.135f, 0});
        Seconds(0.5f);
        SCOPED_TRACE(std::string(c.zone) + " at " + std::to_string(c.fixedStep));
        EXPECT_GT(LineCount(c.line), 0);
        const float before = State().Heps;
        Seconds(1);
        EXPECT_NEAR(State().Heps - before, c.change, 1e-3f);
    }
}

TEST_F(Movement, OneOffHitsStartABleedThatRunsOut) {
    struct Case { const char* zone; float damage; float krov; };
    for (Case c : {Case{"Amo", 20, 8}, Case{"Bum-6.5", 25, 10}}) {
        Start();
        ParticleSystem& red = *Find("Player/Camera/Blood").GetComponent<ParticleSystem>();
        PutHero(Find(std::string("Zones/") + c.zone).transform.Position() - Vec3{0, 0.135f, 0});
        Frames(6);
        SCOPED_TRACE(c.zone);
        EXPECT_EQ(State().Heps, 100 - c.damage);
        EXPECT_TRUE(Move().ActrKrov);
        EXPECT_TRUE(red.IsEmitting());
        EXPECT_GT(Move().Krov, c.krov - 0.2f);
        // Speed 2: a bleed of krov lasts krov / 2 seconds.
        Seconds(c.krov / 2 - 0.3f);
        EXPECT_TRUE(red.IsEmitting());
        Seconds(0.5f);
        EXPECT_FALSE(red.IsEmitting());
        EXPECT_FALSE(Move().ActrKrov);
        EXPECT_TRUE(Move().ActivRed);
        EXPECT_EQ(State().Heps, 100 - c.damage) << "hit once";
    }
}

TEST_F(Movement, ANewHitSetsTheBleedAfreshInsteadOfAddingToIt) {
    Start();
    PutHero(Find("Zones/Damag1").transform.Position() - Vec3{0, 0.135f, 0});
    Frames(10);
    ASSERT_GT(Move().Krov, 14.5f) << "the gas keeps it at 15";
    PutHero(Find("Zones/Amo").transform.Position() - Vec3{0, 0.135f, 0});
    Frames(6);
    EXPECT_LT(Move().Krov, 8.0f);
    EXPECT_GT(Move().Krov, 7.5f);
}

TEST_F(Movement, HealingStopsTheBleedingParticles) {
    Start();
    ParticleSystem& red = *Find("Player/Camera/Blood").GetComponent<ParticleSystem>();
    PutHero(Find("Zones/Damag1").transform.Position() - Vec3{0, 0.135f, 0});
    Frames(10);
    ASSERT_TRUE(red.IsEmitting());
    PutHero(Find("Zones/HAHA").transform.Position() - Vec3{0, 0.135f, 0});
    Frames(3);
    EXPECT_FALSE(red.IsEmitting());
}

TEST_F(Movement, ThePanelTogglesFlipTheirObjects) {
    Start();
    Move().LightNoclipeOn();
    EXPECT_TRUE(Find("FullLight").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/LightOn").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/LightOff").ActiveSelf());
    Move().LightNoclipeOn();
    EXPECT_FALSE(Find("FullLight").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/LightOn").ActiveSelf());

    Move().AdminOn();
    EXPECT_TRUE(Find("Canvas/AdminPanel").ActiveSelf());
    EXPECT_TRUE(Find("Canvas/AdminBackdrop").ActiveSelf());
    Move().AdminOff();
    EXPECT_FALSE(Find("Canvas/AdminPanel").ActiveSelf());
    EXPECT_FALSE(Find("Canvas/AdminBackdrop").ActiveSelf());
}

TEST_F(Movement, ASpawnedButtonFillsItsAnchorsOnTheCanvas) {
    Start();
    const int before = Find("Canvas").transform.ChildCount();
    Move().SpawnJump();
    Transform& canvas = Find("Canvas").transform;
    ASSERT_EQ(canvas.ChildCount(), before + 1);
    Rect& rect = *canvas.Child(before)->Object().GetComponent<Rect>();
    EXPECT_EQ(rect.AnchorMin().x, 0.5f);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);
    EXPECT_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_EQ(rect.SizeDelta().x, 1);
    EXPECT_EQ(rect.SizeDelta().y, 1);
    EXPECT_EQ(rect.LocalScale().x, 1);
}

}  // namespace
}  // namespace lt::test
