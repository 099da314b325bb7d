/*
 * Runs particle emitters in a headless world with fixed frame steps and checks counts, velocities,
 * play state and colours against values worked out by hand. A test sets up an emitter through
 * Emitter, starts the scene, advances it by a number of frames at 60 a second and then reads the
 * system. Settings that shape emission go in before Start. The random numbers come from the
 * engine's seeded source, which makes whole runs comparable.
 */
#include <gtest/gtest.h>

#include "platform/math/numbers.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "render_fixture.h"

namespace lt::test {
namespace {

ParticleSystem& Emitter(RenderWorld& w, float rate, float lifetime) {
    auto& ps = w.Add("Sparks").AddComponent<ParticleSystem>();
    ps.emissionRate = rate;
    ps.startLifetime = lifetime;
    // Longer than any run here, so emission does not reach its end unless a test sets a shorter
    // duration.
    ps.duration = 100;
    return ps;
}

TEST(ParticleSystem, AliveCountFollowsRateTimesLifetime) {
    struct Case {
        float rate, lifetime, seconds;
        std::size_t expected;
    } cases[] = {
        {10, 2, 1, 10},    // still filling up: one second of emission
        {10, 2, 5, 20},    // steady: rate x lifetime
        {30, 0.5f, 4, 15},
        {0, 2, 3, 0},
    };
    for (const Case& c : cases) {
        RenderWorld w;
        ParticleSystem& ps = Emitter(w, c.rate, c.lifetime);
        w.Start();
        // Adding a half before the cast rounds to the nearest frame, so a product just under a
        // whole number does not lose one: 4 s gives 240 frames.
        w.Frames(static_cast<int>(c.seconds * 60 + 0.5f));
        // One particle either way is allowed, since a birth or a death may fall on either side of
        // the last frame.
        EXPECT_NEAR(static_cast<double>(ps.AliveCount()), static_cast<double>(c.expected), 1.0)
            << "rate " << c.rate << " lifetime " << c.lifetime << " after " << c.seconds << " s";
    }
}

TEST(ParticleSystem, TheSameSeedGivesTheSameParticles) {
    auto run = [] {
        // A new world for each run starts the random source again from the same seed; two runs in
        // one world would draw different numbers.
        RenderWorld w;
        ParticleSystem& ps = Emitter(w, 20, 3);
        ps.shapeAngle = 40;
        ps.gravityModifier = 0.5f;
        w.Start();
        w.Frames(90);
        return ps.Particles();
    };
    auto a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].position, b[i].position);
    // The cone spreads them: not all on the axis.
    EXPECT_NE(a[0].velocity.x, a[1].velocity.x);
}

TEST(ParticleSystem, ParticlesLeaveAlongTheConeAndFall) {
    RenderWorld w;
    ParticleSystem& ps = Emitter(w, 60, 10);
    ps.shapeAngle = 20;
    ps.startSpeed = 4;
    ps.gravityModifier = 1;
    ps.simulationSpace = ParticleSystem::World;
    ps.Trans().SetEulerAngles({-90, 0, 0});  // pointing up
    w.Start();
    w.Frames(1);
    ASSERT_FALSE(ps.Particles().empty());
    Vec3 v0 = ps.Particles()[0].velocity;
    // A direction within 20 degrees of the upward axis keeps at least cos 20 of its speed going
    // up: 4 x 0.94 is about 3.76.
    EXPECT_GT(v0.y, 4 * std::cos(20 * kDegToRad) - 1e-3f);
    w.Frames(60);
    // Sixty frames make one second, so gravity takes 9.81 from the upward speed. The lifetime of
    // 10 s keeps the first particle alive throughout.
    EXPECT_NEAR(ps.Particles()[0].velocity.y, v0.y - 9.81f, 0.05f);
}

TEST(ParticleSystem, AOnePlaySystemStopsEmittingAfterItsDurationAndEndsWithItsParticles) {
    RenderWorld w;
    ParticleSystem& ps = Emitter(w, 10, 1);
    ps.loop = false;
    ps.duration = 2;
    w.Start();
    w.Frames(150);  // 2.5 s
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());  // the last ones are still out
    // Emission ends at 2 s and particles live 1 s, so the last is gone at about 3 s; these frames
    // bring the clock to 3.5 s.
    w.Frames(60);
    EXPECT_EQ(ps.AliveCount(), 0u);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST(ParticleSystem, StopKeepsTheParticlesOutAndPlayOnAwakeRestartsWhenShownAgain) {
    RenderWorld w;
    ParticleSystem& ps = Emitter(w, 10, 5);
    Scene& s = w.Start();
    w.Frames(60);
    ps.Stop();
    std::size_t out = ps.AliveCount();
    w.Frames(30);
    EXPECT_FALSE(ps.IsPlaying());
    // At 1.5 s no particle has reached its 5 s lifetime, so the count must stay exactly the same.
    EXPECT_EQ(ps.AliveCount(), out);
    s.Find("Sparks")->SetActive(false);
    w.Frames(5);
    s.Find("Sparks")->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(ps.IsPlaying());
    // One frame at 10 a second yields at most one particle, so anything more would be left over
    // from before the object was hidden.
    EXPECT_LE(ps.AliveCount(), 1u);  // started over
}

TEST(ParticleSystem, TheQualityBudgetCapsParticlesButNotTheRandomDraws) {
    auto run = [](int quality, std::size_t& alive) {
        RenderWorld w;
        w.renderer.SetQuality(quality);
        ParticleSystem& ps = Emitter(w, 100, 10);
        ps.maxParticles = 200;
        w.Start();
        // Three seconds at 100 a second ask for 300 particles, and none dies within its 10 s, so
        // both runs reach their cap.
        w.Frames(180);
        alive = ps.AliveCount();
        return w.engine->random.Next();  // where the shared random source has got to
    };
    std::size_t low = 0, high = 0;
    std::uint64_t afterLow = run(0, low), afterHigh = run(5, high);
    EXPECT_EQ(low, 50u);   // a quarter of 200
    EXPECT_EQ(high, 200u);
    // Quality may change only what is seen. If a capped emitter drew fewer random numbers,
    // everything else using the shared source would play out differently at each quality level.
    EXPECT_EQ(afterLow, afterHigh);
}

}  // namespace
}  // namespace lt::test

namespace lt::test {
namespace {

TEST(ParticleSystem, ANamedMaterialTintsTheParticlesAndGivesItsTexture) {
    RenderWorld w;
    auto& def = w.Add("Materials").AddComponent<MaterialDef>();
    def.name = "Ash";
    def.material.color = Color(0.5f, 0.25f, 1, 0.5f);
    def.material.texture = "smoke.png";
    ParticleSystem& ps = Emitter(w, 10, 2);
    // Without fading the colour does not depend on the particle's age, so it can be compared
    // exactly.
    ps.fadeOut = false;
    ps.texture = "spark.png";
    ps.startColor = Color(1, 1, 1, 1);
    w.Start();
    w.Frames(30);
    ASSERT_GT(ps.AliveCount(), 0u);
    const Particle& p = ps.Particles().front();
    EXPECT_EQ(ps.ColorOf(p), Color(1, 1, 1, 1));
    EXPECT_EQ(ps.DrawnTexture(), "spark.png");

    // The name is set on a running system and no frame follows, so ColorOf and DrawnTexture must
    // look the material up when asked.
    ps.material = "Ash";
    EXPECT_EQ(ps.ColorOf(p), Color(0.5f, 0.25f, 1, 0.5f));
    EXPECT_EQ(ps.DrawnTexture(), "smoke.png");
    ps.material = "NoSuchMaterial";  // an unknown name draws as if none were named
    EXPECT_EQ(ps.DrawnTexture(), "spark.png");
}

}  // namespace
}  // namespace lt::test
