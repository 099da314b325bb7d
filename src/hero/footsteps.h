#pragma once
// The hero's footsteps: one step sound each time the body has walked `stepLength` metres
// over the ground, so the steps quicken with the walking speed and stop when he stands,
// falls or is put back somewhere else. The level gives the source; its clip is the floor
// of that level (concrete, tiles, earth), and a floor with a StepSurface under the hero
// (found by a ray down to `floorDepth`) plays its own clip instead.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/math/vec.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class Footsteps : public Component {
public:
    LT_COMPONENT_TYPE(Footsteps)

    Link<AudioSource> source;
    float stepLength = 0.75f;   // metres walked between two steps
    float maxFallSpeed = 1.5f;  // faster up or down than this is not walking
    float maxStride = 2.0f;     // farther in one frame is a jump of place, not a walk
    float floorDepth = 2.0f;    // how far below the body the floor is looked for

    void Fields(FieldVisitor& v) override {
        v("source", source);
        v("stepLength", stepLength);
        v("maxFallSpeed", maxFallSpeed);
        v("maxStride", maxStride);
        v("floorDepth", floorDepth);
    }

    void OnStart() override;
    void OnUpdate() override;

private:
    // The clip for the floor under the hero now.
    std::string FloorClip();

    std::string levelClip_;  // the source's own clip, for floors without a surface
    Vec3 last_;
    float walked_ = 0;
};

}  // namespace lt
