// The big rocket's flight along its two curves, its sounds and the blast sequence.
#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/loop/log.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "world/nuclear.h"
#include "world/racet_reaekt.h"
#include "world_fixture.h"

namespace lt::test::world {
namespace {

// Effects that do not play by themselves, for the blast.
std::string Effect(const std::string& name) {
    // All effects start with Fireball, so a change of material on one of them can only come from
    // the blast.
    return R"({"name": ")" + name + R"(", "components": [{"type": "ParticleSystem", "playOnAwake": false, "material": "Fireball"}]})";
}

// The pad at (5, 0, -10); the height rises 100 over the flight, the forward distance 50.
std::string BigRocketLevel(float tm, float time1 = 1, float time2 = 2, float time3 = 4) {
    // Both curves are straight lines, with the slope at each key equal to the rise between them,
    // so expected positions are plain products: at 0.3 the rocket is 30 up and 15 forward of the
    // pad, at (5, 30, 5).
    return R"(
      {"name": "Materials", "components": [{"type": "MaterialDef", "name": "Hull"}, {"type": "MaterialDef", "name": "Fireball"}],
       "children": [{"name": "Red", "components": [{"type": "MaterialDef", "name": "Red", "color": [1, 0, 0, 1]}]},
                    {"name": "Ash", "components": [{"type": "MaterialDef", "name": "Ash", "color": [0.3, 0.3, 0.3, 1]}]}]},
      {"name": "Body", "components": [{"type": "MeshRenderer", "materials": ["Hull", "Hull", "Hull"]}]},
      {"name": "LaunchSound", "components": [{"type": "AudioSource", "clip": "click.ogg", "playOnAwake": false}]},
      {"name": "SecondSound", "components": [{"type": "AudioSource", "clip": "door_creak.ogg", "playOnAwake": false}]},
      {"name": "Rocket", "components": [
         {"type": "RacetReaekt", "anm": [[0, 0, 100, 100], [1, 100, 100, 100]], "dln": [[0, 0, 50, 50], [1, 50, 50, 50]],
          "Mnoz": 1, "lon": 1, "speed": 0, "tm": )" + std::to_string(tm) + R"(, "newPos": [5, 0, -10], "rak": "Body",
          "asl": "SecondSound", "tr": "LaunchSound", "nc": "Blast", "ms": "Body", "redg": "Materials/Red"}]},
      {"name": "Blast", "components": [
         {"type": "Nuclear", "time1": )" + std::to_string(time1) + R"(, "time2": )" + std::to_string(time2) +
           R"(, "time3": )" + std::to_string(time3) + R"(, "lgS": 2,
          "bum1": "Bum1", "bum2": "Bum2", "bumpolos": "Ring", "smok1": "Smoke", "sled": "Trail", "died": "Embers",
          "lg": "Flash", "psr": "Bum2", "mt": "Materials/Ash"}]},
      {"name": "Flash", "active": false, "components": [{"type": "Light", "intensity": 50, "range": 200}]},
      )" + Effect("Bum1") + "," + Effect("Bum2") + "," + Effect("Ring") + "," + Effect("Smoke") + "," +
           Effect("Trail") + "," + Effect("Embers");
}

AudioSource& Second(LevelHost& lv) { return lv.Get<AudioSource>("SecondSound"); }

TEST(BigRocket, PuskLaunchesOnceWithTheRedLookAndTheLaunchSound) {
    LevelHost lv = WorldLevel(BigRocketLevel(0));
    lv.Frame();
    RacetReaekt& r = lv.Get<RacetReaekt>("Rocket");
    MeshRenderer& look = lv.Get<MeshRenderer>("Body");
    LevelHost::Call(r, "Pusk");
    EXPECT_FALSE(r.p);
    EXPECT_FLOAT_EQ(r.speed, 0.03f);
    EXPECT_EQ(look.materials[2], "Red");
    EXPECT_EQ(look.materials[0], "Hull");
    EXPECT_TRUE(r.tr->IsPlaying());

    // A second Pusk does nothing: no new sound, no reset of the rate.
    r.tr->Stop();
    // 0.5 and Hull differ from the 0.03 and Red that a launch sets, so a second launch that took
    // effect would show in the checks below.
    r.speed = 0.5f;
    look.SetMaterial(2, "Hull");
    LevelHost::Call(r, "Pusk");
    EXPECT_FALSE(r.tr->IsPlaying());
    EXPECT_FLOAT_EQ(r.speed, 0.5f);
    EXPECT_EQ(look.materials[2], "Hull");
}

TEST(BigRocket, FliesTheCurvesFacingAPointFurtherAlongAndTakesAThirdOfAMinute) {
    LevelHost lv = WorldLevel(BigRocketLevel(0));
    lv.Frame();
    RacetReaekt& r = lv.Get<RacetReaekt>("Rocket");
    r.Pusk();
    Transform& body = lv.Find("Body").transform;
    lv.Frames(500);  // 10 s
    // 0.03 per second over 500 steps of 0.02 s.
    EXPECT_NEAR(r.tm, 0.3f, 1e-3);
    const Vec3 at = body.Position();
    EXPECT_FLOAT_EQ(at.x, 5);
    // One step adds 0.03 * 0.02 = 0.0006 to the parameter, which is 0.06 in height and 0.03
    // forward. The two tolerances are just wide enough for a body that trails the parameter by one
    // step.
    EXPECT_NEAR(at.y, 100 * r.tm, 0.1f);
    EXPECT_NEAR(at.z, -10 + 50 * r.tm, 0.05f);
    // Faces the path 0.02 further on from where it was aimed in the last step.
    const Vec3 ahead = r.PathPoint(r.tm + 0.02f);
    // A dot product above 0.999 keeps the nose within about 2.6 degrees of the path.
    EXPECT_GT(Dot(body.Forward(), (ahead - at).Normalized()), 0.999f);

    // 33 1/3 s from the pad to the end of the path.
    ASSERT_TRUE(lv.RunUntil([&] { return r.tm >= 1; }, 30));
    // Ten seconds have already been flown, so the 30 s limit above leaves room for the remaining
    // 23 1/3. The extra 0.02 is one fixed step.
    EXPECT_NEAR(lv.FixedTime(), 1 / 0.03 + 0.02, 0.05);
    lv.Frames(100);
    // The expected point is built from the parameter itself and not from 1, because the last step
    // may carry it slightly past the end.
    EXPECT_LT(Distance(body.Position(), {5, 100 * r.tm, -10 + 50 * r.tm}), 0.2f);  // stays at the end
}

TEST(BigRocket, PlaysTheSecondSoundInTheStepThatFirstPassesPoint105) {
    // At 0.0006 a step, going from 0.1 past 0.105 takes about nine steps, and 40 frames end near
    // 0.124, well beyond the point.
    LevelHost lv = WorldLevel(BigRocketLevel(0.1f));
    lv.Frame();
    RacetReaekt& r = lv.Get<RacetReaekt>("Rocket");
    r.Pusk();
    AudioSource& second = Second(lv);
    // Silenced before the loop and again after each play, so that a playing source always means it
    // was started in the frame just run.
    second.Stop();
    int plays = 0;
    for (int i = 0; i < 40; ++i) {
        const float before = r.tm;
        const bool wasDue = r.b;
        lv.Frame();
        // 0.105 has no exact float, so the comparison is made in double; rounding the limit to
        // float could put the crossing in a different step.
        const bool passes = static_cast<double>(r.tm) > 0.105;
        if (wasDue && passes) {
            EXPECT_LE(static_cast<double>(before), 0.105);
            EXPECT_FALSE(r.b);
            EXPECT_TRUE(second.IsPlaying());
            ++plays;
            second.Stop();
        } else {
            EXPECT_EQ(r.b, !passes);
            EXPECT_FALSE(second.IsPlaying());
        }
    }
    EXPECT_EQ(plays, 1);
}

TEST(BigRocket, StartsTheBlastInTheStepAfterTheParameterReachesOne) {
    // 0.995 leaves about nine steps before the end of the path, instead of a flight of half a
    // minute.
    LevelHost lv = WorldLevel(BigRocketLevel(0.995f));
    lv.Frame();
    RacetReaekt& r = lv.Get<RacetReaekt>("Rocket");
    r.Pusk();
    GameObject& flash = lv.Find("Flash");
    // The loop leaves right after the frame that reached 1, so the checks below look at that very
    // step, and the single frame after them is the one that must start the blast.
    while (r.tm < 1) {
        ASSERT_FALSE(flash.ActiveSelf());
        lv.Frame();
    }
    EXPECT_FALSE(flash.ActiveSelf());  // the step that reached 1
    EXPECT_TRUE(r.d);
    lv.Frame();
    EXPECT_TRUE(flash.ActiveSelf());
    EXPECT_FALSE(r.d);
    EXPECT_TRUE(lv.Get<ParticleSystem>("Bum1").IsPlaying());
    // 20 s, longer than the whole blast with its default times, so a second start would have had
    // time to log another Smena.
    lv.Frames(1000);
    EXPECT_EQ(lv.LineCount("Smena"), 1);  // once only
}

TEST(Blast, RunsItsFiveStepsAtTheirTimesAndFadesTheFlash) {
    LevelHost lv = WorldLevel(BigRocketLevel(0, 1, 2, 4));
    lv.Frame();
    Nuclear& n = lv.Get<Nuclear>("Blast");
    auto playing = [&](const char* path) { return lv.Get<ParticleSystem>(path).IsPlaying(); };
    // No frame runs between this call and the checks on the flash and the four effects, so St has
    // to start them itself, before its first wait.
    LevelHost::Call(n, "St");
    const double t0 = lv.Time();
    EXPECT_TRUE(lv.Find("Flash").ActiveSelf());
    EXPECT_TRUE(n.Svet);
    for (const char* e : {"Trail", "Bum1", "Ring", "Bum2"}) EXPECT_TRUE(playing(e)) << e;
    EXPECT_FALSE(playing("Smoke"));

    ASSERT_TRUE(lv.RunUntil([&] { return playing("Smoke"); }, 3));
    EXPECT_NEAR(lv.Time() - t0, 1, 0.03);
    ASSERT_TRUE(lv.RunUntil([&] { return lv.LineCount("Smena") == 1; }, 3));
    EXPECT_NEAR(lv.Time() - t0, 2, 0.05);  // each wait may end one frame late
    // The component holds on to the material Bum2 had before the swap, while the particle system
    // itself has moved on to Ash.
    EXPECT_EQ(n.m_Material->name, "Fireball");
    EXPECT_EQ(lv.Get<ParticleSystem>("Bum2").material, "Ash");
    ParticleSystem& bum2 = lv.Get<ParticleSystem>("Bum2");
    // time3 - (time2 + time1) = 1 s more.
    ASSERT_TRUE(lv.RunUntil([&] { return bum2.gravityModifier != 0; }, 3));
    EXPECT_NEAR(lv.Time() - t0, 3, 0.07);
    EXPECT_FLOAT_EQ(bum2.gravityModifier, -0.075f);
    ASSERT_TRUE(lv.RunUntil([&] { return playing("Embers"); }, 8));
    // The embers come 6.5 s after the gravity change. Four waits have passed, each up to one 0.02
    // s frame late, so the tolerance has grown from 0.03 to 0.09.
    EXPECT_NEAR(lv.Time() - t0, 9.5, 0.09);

    // The flash fades by lgS per second of fixed steps, and never stops fading.
    const float i0 = lv.Get<Light>("Flash").intensity;
    // 50 steps are one second, which at lgS 2 takes off 2. After some 9.5 s the light is still
    // near 31 of its 50, so the fade is far from zero here.
    lv.Frames(50);
    EXPECT_NEAR(lv.Get<Light>("Flash").intensity, i0 - 2, 1e-3);
}

TEST(Blast, AWaitOfZeroOrLessEndsAtTheNextFrame) {
    // time3 = 2.5 < time2 + time1 = 3: the third wait is negative.
    LevelHost lv = WorldLevel(BigRocketLevel(0, 1, 2, 2.5f));
    lv.Frame();
    Nuclear& n = lv.Get<Nuclear>("Blast");
    ParticleSystem& bum2 = lv.Get<ParticleSystem>("Bum2");
    n.St();
    // Stops at the frame that logs Smena, so the two gravity checks stand on either side of
    // exactly one frame.
    ASSERT_TRUE(lv.RunUntil([&] { return lv.LineCount("Smena") == 1; }, 3));
    EXPECT_FLOAT_EQ(bum2.gravityModifier, 0);  // not in the same frame
    lv.Frame();
    EXPECT_FLOAT_EQ(bum2.gravityModifier, -0.075f);
}

TEST(Blast, ASecondStartRunsAlongsideTheFirst) {
    LevelHost lv = WorldLevel(BigRocketLevel(0));
    lv.Frame();
    Nuclear& n = lv.Get<Nuclear>("Blast");
    n.St();
    lv.Frames(25);  // half a second later
    n.St();
    // Smena comes 2 s after a start, so the two lines are due 2 s and 2.5 s after the first one.
    // If the second start replaced the first run, only one line would come and the next wait would
    // run out.
    ASSERT_TRUE(lv.RunUntil([&] { return lv.LineCount("Smena") == 1; }, 3));
    const double first = lv.Time();
    ASSERT_TRUE(lv.RunUntil([&] { return lv.LineCount("Smena") == 2; }, 3));
    EXPECT_NEAR(lv.Time() - first, 0.5, 0.03);
}

}  // namespace
}  // namespace lt::test::world
