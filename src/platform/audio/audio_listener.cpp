#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"
#include "platform/services/services.h"

namespace lt {

LT_REGISTER_COMPONENT(AudioListener)

void AudioListener::OnCreate() {
    if (Audio* a = Svc().audio) a->Register(*this);
}

void AudioListener::OnRemove() {
    if (Audio* a = Svc().audio) a->Unregister(*this);
}

}  // namespace lt
