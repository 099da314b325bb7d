/*
 * Polls the bar each frame and, when its value differs from the last one applied, stores it and
 * sets the master volume.
 */
#include "menus/volume_bar.h"

#include "menus/start_settings.h"
#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

void VolumeBar::OnStart() {
    ApplyStartSettings(Svc());  // a fresh store reads full volume, not silence
    shown_ = Svc().store->GetFloat(keys::kSoundVolume);
    bar->SetValueWithoutNotify(shown_);
}

void VolumeBar::OnUpdate() {
    const float v = bar->Value();
    // Without this check the store would be written every frame.
    if (v == shown_) return;
    shown_ = v;
    Svc().store->SetFloat(keys::kSoundVolume, v);
    if (Audio* audio = Svc().audio) audio->SetMasterVolume(v);
}

}  // namespace lt
