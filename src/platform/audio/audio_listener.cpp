/*
 * Adds the listener to Audio's set when created and takes it out when removed.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/services/services.h"

namespace lt {

void AudioListener::OnCreate() {
    Svc().audio->Register(*this);
}

void AudioListener::OnRemove() {
    Svc().audio->Unregister(*this);
}

}  // namespace lt
