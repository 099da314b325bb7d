#include "platform/audio/audio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/app/game_files.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_length.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/math/numbers.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace lt {

namespace {
constexpr int kChannels = 32;
}  // namespace

Audio::Audio(bool headless, Log* diag) : diag_(diag) {
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Report(std::string("no sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Every sound the game ships is 22,050 Hz (tools/make_sounds). Mixing at that rate keeps
    // each decoded clip at half the size it has at 44,100 Hz with nothing lost, and loading
    // a clip is only decoding it: at 44,100 Hz each load also resampled the whole clip on
    // the game thread. The rate is held (no frequency change allowed), so a device that
    // wants another one gets the mix converted by SDL as it plays, on its audio thread,
    // rather than every clip resampled as it loads. 512 frames: the same 23 ms.
    if (Mix_OpenAudioDevice(kMixRate, MIX_DEFAULT_FORMAT, 2, 512, nullptr, SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        Report(std::string("no sound device, sounds are only recorded: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    device_ = true;
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
}

Audio::~Audio() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::Report(const std::string& problem) {
    if (!reported_.insert(problem).second) return;
    if (diag_) diag_->Line("Audio: " + problem);
}

void Audio::SetMasterVolume(float volume) { master_ = Clamp01(volume); }

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    if (!device_) return;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

const AudioListener* Audio::ActiveListener() const {
    for (const AudioListener* l : listeners_)
        if (l->IsActiveAndEnabled()) return l;
    return nullptr;
}

bool Audio::Muted() const { return !listeners_.empty() && !ActiveListener(); }

std::string Audio::ResolveClip(const std::string& clip) const {
    std::string direct = AssetPath(clip);
    std::error_code ec;
    if (std::filesystem::is_regular_file(direct, ec)) return direct;
    std::string inSounds = AssetPath("sounds/" + clip);
    return std::filesystem::is_regular_file(inSounds, ec) ? inSounds : direct;
}

double Audio::ClipLength(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    std::string error;
    std::optional<double> length = ClipLengthSeconds(ResolveClip(clip), &error);
    if (!length) Report("cannot read sound '" + clip + "': " + error);
    return lengths_[clip] = length.value_or(0.0);
}

Mix_Chunk* Audio::Chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(ResolveClip(clip).c_str());
    if (!chunk) Report("cannot load sound '" + clip + "': " + Mix_GetError());
    return chunks_[clip] = chunk;
}

int Audio::StartVoice(const AudioSource* source, const std::string& clip, float volume, bool loop,
                      const AudioSource* from) {
    played_.push_back(clip);
    calls_.push_back("play " + clip);
    if (clip.empty()) return 0;
    if (!from) from = source;
    heard_.push_back({clip, from ? from->Object().Path() : std::string(),
                      source ? EffectiveVolume(*source) : OneShotVolume(volume),
                      from ? from->Svc().time->frame : (frame_ ? *frame_ : 0)});
    Voice v{source, clip, volume, loop, -1, 0};
    if (device_) {
        Mix_Chunk* chunk = Chunk(clip);
        if (!chunk) return 0;
        v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (v.channel < 0 || v.channel >= kChannels) return 0;  // every channel busy
    } else {
        v.remaining = ClipLength(clip);
        if (v.remaining <= 0) return 0;
    }
    int id = ++lastVoice_;
    if (v.channel >= 0) channelOwner_[static_cast<std::size_t>(v.channel)] = id;
    voices_[id] = v;
    return id;
}

void Audio::EndVoice(int id) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    int ch = it->second.channel;
    if (device_ && ch >= 0 && channelOwner_[static_cast<std::size_t>(ch)] == id) {
        Mix_HaltChannel(ch);
        channelOwner_[static_cast<std::size_t>(ch)] = 0;
    }
    voices_.erase(it);
}

bool Audio::VoiceAlive(const Voice& v, int id) const {
    if (!device_) return v.loop || v.remaining > 0;
    return v.channel >= 0 && channelOwner_[static_cast<std::size_t>(v.channel)] == id && Mix_Playing(v.channel);
}

void Audio::Register(AudioSource& source) {
    bool active = source.IsActiveAndEnabled();
    // A positional source made before the level's listener (an earlier object in the level
    // file) waits for the end of the frame, when the listener is there: started now it
    // would begin at full volume, however far away it is.
    if (active && source.spatial && listeners_.empty()) active = false;
    auto known = std::find_if(sources_.begin(), sources_.end(), [&](const auto& s) { return s.first == &source; });
    if (known != sources_.end()) known->second = {active};
    else sources_.push_back({&source, {active}});
    if (active && source.playOnAwake) Play(source);
}

void Audio::Unregister(AudioSource& source) {
    Stop(source);
    std::erase_if(sources_, [&](const auto& s) { return s.first == &source; });
}

void Audio::Play(AudioSource& source) {
    if (auto it = sourceVoice_.find(&source); it != sourceVoice_.end()) {
        EndVoice(it->second);
        sourceVoice_.erase(it);
    }
    int id = StartVoice(&source, source.clip, source.volume, source.loop);
    if (id) sourceVoice_[&source] = id;
    if (id && device_) Mix_Volume(voices_[id].channel, static_cast<int>(std::lround(EffectiveVolume(source) * MIX_MAX_VOLUME)));
}

void Audio::Stop(AudioSource& source) {
    auto it = sourceVoice_.find(&source);
    if (it == sourceVoice_.end()) return;
    calls_.push_back("stop " + source.clip);
    EndVoice(it->second);
    sourceVoice_.erase(it);
}

bool Audio::IsPlaying(const AudioSource& source) const {
    auto it = sourceVoice_.find(&source);
    if (it == sourceVoice_.end()) return false;
    auto v = voices_.find(it->second);
    return v != voices_.end() && VoiceAlive(v->second, it->second);
}

void Audio::PlayOneShot(const std::string& clip, float volume, const AudioSource* from) {
    int id = StartVoice(nullptr, clip, volume, false, from);
    if (id && device_) Mix_Volume(voices_[id].channel, static_cast<int>(std::lround(OneShotVolume(volume) * MIX_MAX_VOLUME)));
}

float Audio::OneShotVolume(float volume) const { return Muted() ? 0.0f : Clamp01(volume) * master_; }

float Audio::EffectiveVolume(const AudioSource& source) const {
    if (source.mute || Muted()) return 0;
    float v = Clamp01(source.volume) * master_;
    if (source.spatial)
        if (const AudioListener* l = ActiveListener()) {
            float d = Distance(source.Trans().Position(), l->Trans().Position());
            v *= source.maxDistance > 0 ? Clamp01(1 - d / source.maxDistance) : 0.0f;
        }
    return v;
}

void Audio::OnLevelLoaded(Scene& scene) { frame_ = &scene.Svc().time->frame; }

void Audio::EndFrame(Scene& scene) {
    // Objects shown or hidden this frame start or stop their sources.
    for (auto& [source, tracked] : sources_) {
        bool active = source->IsActiveAndEnabled();
        if (active && !tracked.wasActive && source->playOnAwake) Play(*source);
        if (!active && tracked.wasActive) Stop(*source);
        tracked.wasActive = active;
    }
    const Time* time = scene.Svc().time;
    double dt = time && !paused_ ? time->unscaledDelta : 0;
    const AudioListener* listener = ActiveListener();
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!device_ && !v.loop) v.remaining -= dt;
        if (!VoiceAlive(v, it->first)) {
            if (v.source) sourceVoice_.erase(v.source);
            it = voices_.erase(it);
            continue;
        }
        if (device_) {
            float volume = v.source ? EffectiveVolume(*v.source) : OneShotVolume(v.volume);
            Mix_Volume(v.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
            if (v.source && v.source->spatial && listener) {
                Vec3 local = listener->Trans().Rotation().Inverse() * (v.source->Trans().Position() - listener->Trans().Position());
                float angle = WrapDegrees(std::atan2(local.x, local.z) * kRadToDeg);
                Mix_SetPosition(v.channel, static_cast<Sint16>(angle), 0);
            }
        }
        ++it;
    }
}

void Audio::OnLevelUnloading(Scene&) {
    // The level's sources go with it; a one-shot (a button's click, a sting) plays to its
    // end, so the click that started the next level is heard.
    for (auto it = voices_.begin(); it != voices_.end();) {
        const int id = it->first;
        ++it;
        if (voices_[id].source) EndVoice(id);
    }
    sourceVoice_.clear();
    sources_.clear();
    listeners_.clear();
}

}  // namespace lt
