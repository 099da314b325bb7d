#pragma once
// Random scary sounds: every 35 to 119 seconds one clip of the list plays from a random
// spot around the hero, for the whole level.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class AudioScrimer : public Component {
public:
    LT_COMPONENT_TYPE(AudioScrimer)

    void OnStart() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("tm", tm);
        v("adk", adk);
        v("ads", ads);
        v("my", my);
        v("plaer", plaer);
        v("nowe", nowe);
        v("max", max);
        v("min", min);
    }
    float tm = 0;                 // seconds until the next sound
    std::vector<std::string> adk; // the clips to choose from
    Link<AudioSource> ads;        // plays the chosen clip
    Link<GameObject> my;          // carries the source; moved to the sound's spot
    Link<GameObject> plaer;       // the hero
    Vec3 nowe;                    // the last spot chosen
    float max = 0;                // range of the random offset on each axis
    float min = 0;

private:
    Sequence Haunt();
    int NextWait();
    bool reportedEmpty_ = false;
};

}  // namespace lt
