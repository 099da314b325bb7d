/*
 * Moves particles on the CPU and decides when new ones appear. OnUpdate starts a play when needed
 * and hands the frame's time to Simulate, which ages and moves the live particles, removes the
 * expired ones and then turns emission time into EmitOne calls. While emitting_ tells whether new
 * particles come, playing_ lasts until the last one has died, unless Stop ends both.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/math/numbers.h"
#include "platform/render/material.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

namespace {
constexpr float kTwoPi = 6.2831853f;
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleSystem::OnUpdate() {
    const Time* time = Svc().time;
    // Without a time service every call counts as the next frame, so only the first one looks like
    // a start.
    long long frame = time ? time->frame : lastUpdateFrame_ + 1;
    // A gap in the updates means the object was hidden: showing it again replays.
    bool firstOrReshown = lastUpdateFrame_ < 0 || frame - lastUpdateFrame_ > 1;
    lastUpdateFrame_ = frame;
    if (firstOrReshown && playOnAwake) {
        particles_.clear();
        Play();
    }
    Simulate(time ? time->delta : 0);
}

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    elapsed_ = 0;
    emitAccumulator_ = 0;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

int ParticleSystem::Budget() const {
    float share = Svc().renderer->CurrentQuality().particleBudget;
    // A positive maxParticles never rounds down to nothing: 1 at a share of 0.25 rounds to 0 and
    // is raised to 1.
    int n = static_cast<int>(std::lround(std::max(maxParticles, 0) * share));
    return maxParticles > 0 ? std::max(n, 1) : 0;
}

void ParticleSystem::EmitOne() {
    Random* random = Svc().random;
    auto draw = [&] { return random ? random->Value() : 0.5f; };
    // Four draws for every particle, kept or not.
    float cosTheta = 1 - draw() * (1 - std::cos(Clamp(shapeAngle, 0.0f, 180.0f) * kDegToRad));
    float phi = draw() * kTwoPi;
    // The square root spreads points evenly over the disc's area: a draw of 0.25 lands at half the
    // radius, which encloses a quarter of the area.
    float radial = std::sqrt(draw()) * shapeRadius;
    float phi2 = draw() * kTwoPi;
    if (static_cast<int>(particles_.size()) >= Budget()) return;
    // Rounding can push the difference slightly below zero, where the root would be NaN.
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    Vec3 dir{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    Vec3 pos{radial * std::cos(phi2), radial * std::sin(phi2), 0};
    Particle p;
    // Kept above zero because ColorOf divides by it.
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    // World particles take the object's pose at birth and then stay independent of it; local ones
    // remain in its axes.
    if (simulationSpace == World) {
        Quat r = Trans().Rotation();
        p.position = Trans().Position() + r * pos;
        p.velocity = r * dir * startSpeed;
    } else {
        p.position = pos;
        p.velocity = dir * startSpeed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float dt) {
    dt *= playbackSpeed;
    if (dt <= 0) return;
    Vec3 gravity{0, -kGravity * gravityModifier, 0};
    // Local velocities are in the object's axes, so world down is turned into them.
    if (simulationSpace == Local) gravity = Trans().Rotation().Inverse() * gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float emitTime = dt;
        // A single play emits only for the time it has left: at 4.9 of 5 seconds, a step of 0.2
        // emits for 0.1.
        if (!loop) emitTime = std::min(dt, std::max(duration - elapsed_, 0.0f));
        elapsed_ += dt;
        if (loop && duration > 0 && elapsed_ >= duration) elapsed_ = std::fmod(elapsed_, duration);
        emitAccumulator_ += static_cast<double>(emissionRate) * emitTime;
        // Fractions carry over between steps. At 10 per second, steps of 1/60 add about 0.167, so
        // every sixth step emits; the tolerance accepts a sum rounded to just under 1.
        while (emitAccumulator_ >= 1 - 1e-6) {
            emitAccumulator_ -= 1;
            EmitOne();
        }
        if (!loop && elapsed_ >= duration) emitting_ = false;
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

const MaterialDef* ParticleSystem::MaterialOf() const {
    if (material.empty()) return nullptr;
    return MaterialDef::Find(Object().GetScene(), material);
}

const std::string& ParticleSystem::DrawnTexture() const {
    const MaterialDef* m = MaterialOf();
    return m && !m->material.texture.empty() ? m->material.texture : texture;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    Color c = p.color;
    if (const MaterialDef* m = MaterialOf()) {
        const Color& t = m->material.color;
        c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
    }
    if (fadeOut) {
        float left = 1 - p.age / p.lifetime;
        // Stays at full alpha until a third of the life is left; at 0.2 left the factor is 0.6.
        c.a *= Clamp01(left * 3);
    }
    return c;
}

}  // namespace lt
