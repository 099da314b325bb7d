#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/services/services.h"

namespace lt {

LT_REGISTER_COMPONENT(AudioListener)

void AudioListener::OnCreate() {
    Svc().audio->Register(*this);
}

void AudioListener::OnRemove() {
    Svc().audio->Unregister(*this);
}

}  // namespace lt
