#include "menus/start_settings.h"

#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

void ApplyStartSettings(Services& services) {
    Store& store = *services.store;
    if (store.GetFloat(keys::kSensitivity) < kLeastSensitivity) store.SetFloat(keys::kSensitivity, kStartSensitivity);
    // An absent volume would read 0: a fresh install would start silent.
    if (!store.HasKey(keys::kSoundVolume)) store.SetFloat(keys::kSoundVolume, kStartVolume);
    if (services.audio) services.audio->SetMasterVolume(store.GetFloat(keys::kSoundVolume));
}

}  // namespace lt
