#pragma once
// Sound through SDL2_mixer. With a sound device it plays; headless, or when no device
// opens, it plays nothing but keeps time the same way (a sound lasts as long as its file),
// so IsPlaying answers alike everywhere. Every play and stop is recorded for tests.
//
// Everything is silent while the level has AudioListeners and none of them is enabled on
// an active object. A level without any listener is heard as it is.
//
// As an engine module it follows the sources each frame: a source with playOnAwake starts
// whenever its object becomes active, and stops when the object is hidden.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/loop/engine_module.h"
#include "platform/math/vec.h"

namespace lt {

class AudioListener;
class AudioSource;
class Log;

class Audio : public EngineModule {
public:
    // Headless: never opens a device. Otherwise it tries and falls back to recording.
    // `diag` gets the problems: no device, sound files that cannot be read (once each).
    explicit Audio(bool headless, Log* diag = nullptr);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The rate the mixer runs at: that of every sound the game ships (a sound at another
    // rate still plays, resampled as it loads).
    static constexpr int kMixRate = 22050;

    bool HasDevice() const { return device_; }
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    // Holds every sound where it is (the app going to the background).
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // True while the level has listeners and none is enabled and active.
    bool Muted() const;

    // The clip paths played, in order, and every call as "play <clip>" / "stop <clip>".
    const std::vector<std::string>& PlayedClips() const { return played_; }
    const std::vector<std::string>& Calls() const { return calls_; }
    // Every sound started, as the scene dump tells them: the clip, the path of the object
    // whose source played it ("" for a sound of no object), the gain it started at (its
    // volume after the master volume, muting and distance) and the frame.
    struct HeardSound {
        std::string clip;
        std::string source;
        float gain = 0;
        long long frame = 0;
    };
    const std::vector<HeardSound>& Heard() const { return heard_; }
    void ClearRecord() {
        played_.clear();
        calls_.clear();
        heard_.clear();
    }

    // A sound not tied to a source (buttons, one-off stings); it plays to its end.
    // `from`, when given, is the source that asked for it (for the record).
    void PlayOneShot(const std::string& clip, float volume = 1, const AudioSource* from = nullptr);
    // The clip's full path under assets/ (or assets/sounds/), and its length in seconds:
    // 0 when it cannot be read (reported once).
    std::string ResolveClip(const std::string& clip) const;
    double ClipLength(const std::string& clip);

    // ---- Used by AudioSource and AudioListener ----
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void Register(AudioListener& listener) { listeners_.insert(&listener); }
    void Unregister(AudioListener& listener) { listeners_.erase(&listener); }
    void Play(AudioSource& source);
    void Stop(AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    // What the source is heard at now: its volume x master, 0 when muted, and faded with
    // distance from the listener when it is spatial.
    float EffectiveVolume(const AudioSource& source) const;

    void OnLevelLoaded(Scene& scene) override;
    void EndFrame(Scene& scene) override;
    void OnLevelUnloading(Scene& scene) override;

private:
    struct Voice {
        const AudioSource* source = nullptr;  // null for one-shots
        std::string clip;
        float volume = 1;
        bool loop = false;
        int channel = -1;         // the mixer's channel with a device
        double remaining = 0;     // seconds left without one
    };
    struct Tracked {
        bool wasActive = false;
    };
    int StartVoice(const AudioSource* source, const std::string& clip, float volume, bool loop,
                   const AudioSource* from = nullptr);
    void EndVoice(int id);
    bool VoiceAlive(const Voice& v, int id) const;
    Mix_Chunk* Chunk(const std::string& clip);
    void Report(const std::string& problem);
    float OneShotVolume(float volume) const;
    const AudioListener* ActiveListener() const;

    Log* diag_;
    bool device_ = false;
    float master_ = 1;
    bool paused_ = false;
    std::map<int, Voice> voices_;
    std::map<const AudioSource*, int> sourceVoice_;
    // In the order they were made: sources that start in one frame start in level order,
    // the same in every run (an order by address would change with the memory layout).
    std::vector<std::pair<AudioSource*, Tracked>> sources_;
    std::set<AudioListener*> listeners_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, double> lengths_;
    std::vector<int> channelOwner_;  // voice id per mixer channel
    std::set<std::string> reported_;
    std::vector<std::string> played_, calls_;
    std::vector<HeardSound> heard_;
    const long long* frame_ = nullptr;  // the loop's frame counter, from the level
    int lastVoice_ = 0;
};

}  // namespace lt
