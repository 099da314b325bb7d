#pragma once
// Sparks, dust and smoke: particles emitted at `emissionRate` per second from a cone
// along the object's forward axis, moved on the CPU every frame (headless too) and drawn
// as quads facing the camera. Random draws come from the scene's shared source, always
// the same number per particle, so the quality level's particle budget never changes
// what the rest of the game draws from it.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class MaterialDef;

struct Particle {
    Vec3 position;  // in the object's space, or the world's with World simulation
    Vec3 velocity;
    float age = 0, lifetime = 1, size = 1;
    Color color;
};

class ParticleSystem : public Component {
public:
    LT_COMPONENT_TYPE(ParticleSystem)
    enum Space { Local, World };
    static constexpr const char* kSpaceNames[] = {"Local", "World", nullptr};

    float playbackSpeed = 1;
    float gravityModifier = 0;  // 1 falls at 9.81 m/s^2
    float emissionRate = 10;    // particles per second while playing
    float startLifetime = 5;    // seconds
    float startSpeed = 5;
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    float duration = 5;         // seconds of emission per play (repeats when looping)
    bool loop = true;
    bool playOnAwake = true;    // plays whenever the object becomes active
    int maxParticles = 1000;    // before the quality level's budget
    float shapeAngle = 25;      // cone half-angle, degrees (0 = a straight jet)
    float shapeRadius = 0;      // radius of the emitting disc
    int simulationSpace = Local;
    bool additive = false;      // glowing (added) or see-through (blended)
    bool fadeOut = true;        // fades out over the last third of each particle's life
    std::string texture;        // under assets/; "" for a soft round dot
    // A level material (MaterialDef name) that, when set, tints the particles with its
    // colour and gives them its texture; "" draws with texture and startColor alone.
    std::string material;

    void Fields(FieldVisitor& v) override {
        v("playbackSpeed", playbackSpeed);
        v("gravityModifier", gravityModifier);
        v("emissionRate", emissionRate);
        v("startLifetime", startLifetime);
        v("startSpeed", startSpeed);
        v("startSize", startSize);
        v("startColor", startColor);
        v("duration", duration);
        v("loop", loop);
        v("playOnAwake", playOnAwake);
        v("maxParticles", maxParticles);
        v("shapeAngle", shapeAngle);
        v("shapeRadius", shapeRadius);
        v("simulationSpace", simulationSpace, kSpaceNames);
        v("additive", additive);
        v("fadeOut", fadeOut);
        v("texture", texture, kAssetPath);
        v("material", material);
    }
    void Operations(OperationList& ops) override {
        ops("Play", [this] { Play(); });
        ops("Stop", [this] { Stop(); });
    }

    void OnUpdate() override;

    // Starts emitting from the beginning of `duration`.
    void Play();
    // Stops emitting; the particles already out live on (and all go when `clear`).
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Emitting, or a finished play's particles still alive; false after Stop.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    // Advances by `dt` seconds of game time (playbackSpeed is applied here).
    void Simulate(float dt);

    const std::vector<Particle>& Particles() const { return particles_; }
    std::size_t AliveCount() const { return particles_.size(); }
    // maxParticles after the quality level's particle budget.
    int Budget() const;
    // The colour of a particle now: its start colour, faded near the end of its life.
    Color ColorOf(const Particle& p) const;
    // The texture drawn: the material's when it names one, else `texture`.
    const std::string& DrawnTexture() const;

private:
    const MaterialDef* MaterialOf() const;
    void EmitOne();
    std::vector<Particle> particles_;
    double emitAccumulator_ = 0;
    float elapsed_ = 0;
    bool playing_ = false, emitting_ = false;
    long long lastUpdateFrame_ = -1;
};

}  // namespace lt
