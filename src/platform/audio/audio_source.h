#pragma once
// A sound on an object: a clip under assets/ (or assets/sounds/), WAV or Ogg Vorbis.
// With playOnAwake it plays whenever its object becomes active; hiding the object or
// disabling the source stops it.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class AudioSource : public Component {
public:
    LT_COMPONENT_TYPE(AudioSource)

    std::string clip;
    bool loop = false;
    float volume = 1;
    bool playOnAwake = true;
    bool mute = false;
    bool spatial = false;     // fades with distance from the listener, panned left / right
    float maxDistance = 20;   // spatial: silent from here

    void Fields(FieldVisitor& v) override {
        v("clip", clip, kAssetPath);
        v("loop", loop);
        v("volume", volume);
        v("playOnAwake", playOnAwake);
        v("mute", mute);
        v("spatial", spatial);
        v("maxDistance", maxDistance);
    }
    void Operations(OperationList& ops) override {
        ops("Play", [this] { Play(); });
        ops("Stop", [this] { Stop(); });
    }

    void OnCreate() override;
    void OnRemove() override;

    // Plays the clip from its start (again, if it was playing).
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Changes the clip; a playing sound stops.
    void SetClip(const std::string& path);
    // Plays another clip once over whatever this source plays, at this source's volume.
    void PlayOneShot(const std::string& path, float volumeScale = 1);
};

}  // namespace lt
