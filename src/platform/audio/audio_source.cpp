/*
 * Hands each call to the Audio service, which keeps the playing voice; the component itself holds
 * only the settings.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/services/services.h"

namespace lt {

void AudioSource::OnCreate() {
    Svc().audio->Register(*this);
}

void AudioSource::OnRemove() {
    Svc().audio->Unregister(*this);
}

void AudioSource::Play() {
    Svc().audio->Play(*this);
}

void AudioSource::Stop() {
    Svc().audio->Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Svc().audio->IsPlaying(*this);
}

void AudioSource::SetClip(const std::string& path) {
    if (path == clip) return;
    // Stopped before the change, because Audio::Stop records the stop under the clip the source
    // still has.
    Stop();
    clip = path;
}

void AudioSource::PlayOneShot(const std::string& path, float volumeScale) {
    Svc().audio->PlayOneShot(path, volume * volumeScale * (mute ? 0.0f : 1.0f), this);
}

}  // namespace lt
