/*
 * Looks up the clip and volume of a cue and plays them once.
 */
#include "presentation/event_sounds.h"

#include "platform/audio/audio.h"
#include "platform/services/services.h"

namespace lt {

void PlayCue(const Services& services, Cue cue) {
    const CueSound& s = SoundOf(cue);
    services.audio->PlayOneShot(s.clip, s.volume);
}

}  // namespace lt
