#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/services/services.h"

namespace lt {

LT_REGISTER_COMPONENT(AudioSource)

void AudioSource::OnCreate() {
    if (Audio* a = Svc().audio) a->Register(*this);
}

void AudioSource::OnRemove() {
    if (Audio* a = Svc().audio) a->Unregister(*this);
}

void AudioSource::Play() {
    if (Audio* a = Svc().audio) a->Play(*this);
}

void AudioSource::Stop() {
    if (Audio* a = Svc().audio) a->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    Audio* a = Svc().audio;
    return a && a->IsPlaying(*this);
}

void AudioSource::SetClip(const std::string& path) {
    if (path == clip) return;
    Stop();
    clip = path;
}

void AudioSource::PlayOneShot(const std::string& path, float volumeScale) {
    if (Audio* a = Svc().audio) a->PlayOneShot(path, volume * volumeScale * (mute ? 0.0f : 1.0f));
}

}  // namespace lt
