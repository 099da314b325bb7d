/*
 * Checks how sound clips are measured, started, stopped and made audible, mostly in a world with
 * no audio device. There a sound's end is worked out from its file's length and the frames run, so
 * the tests advance frames and then ask the sources and the audio's record what happened. Sources
 * are added before the world starts, since starting is what sets off play-on-awake. One test walks
 * the shipped sound files themselves, and the last drives a real mixer through an engine built by
 * hand.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "../render/render_fixture.h"
#include "platform/app/game_files.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_length.h"

namespace lt::test {
namespace {

// Sounds made by tools/make_sounds.
constexpr const char* kDoor = "sounds/door_creak.ogg";  // 0.8 s
constexpr const char* kHeart = "heartbeat.ogg";         // 1.0 s, found under sounds/

// Leaves playOnAwake off unless asked, so a test's record of played clips holds just the starts it
// makes itself. The returned reference lets the caller set loop, volume or position before the
// world starts.
AudioSource& Source(RenderWorld& w, const char* name, const char* clip, bool playOnAwake = false) {
    auto& s = w.Add(name).AddComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    return s;
}

// A mono 8-bit PCM WAV of `samples` samples at `rate`; the game ships none, but plays them.
std::string WriteWav(const std::string& name, std::uint32_t rate, std::uint32_t samples) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 36 bytes of remaining header plus the data.
    // With one channel of one byte, samples, frames and data bytes are the same number.
    u32(36 + samples);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block
    u16(8);     // bits
    f.write("data", 4);
    u32(samples);
    // 8-bit PCM is unsigned, so 128 is the middle level, silence.
    for (std::uint32_t i = 0; i < samples; ++i) f.put(static_cast<char>(128));
    return path;
}

TEST(ClipLength, ReadsWavAndOggFiles) {
    std::string error;
    const std::string wav = WriteWav("lintara_clip_length.wav", 11025, 5513);
    // 5513 samples at 11025 a second last 0.50005 s, inside the tolerance. A failed read becomes
    // -1, which misses the range and prints the error.
    EXPECT_NEAR(ClipLengthSeconds(wav, &error).value_or(-1), 0.5, 1e-3) << error;
    std::filesystem::remove(wav);
    EXPECT_NEAR(ClipLengthSeconds(AssetPath(kDoor), &error).value_or(-1), 0.8, 1e-3) << error;
    EXPECT_NEAR(ClipLengthSeconds(AssetPath("sounds/heartbeat.ogg"), &error).value_or(-1), 1.0, 1e-3) << error;
    EXPECT_FALSE(ClipLengthSeconds(AssetPath("sounds/none.wav"), &error));
    EXPECT_FALSE(ClipLengthSeconds(AssetPath("build-settings.json"), &error));
    EXPECT_EQ(error, "only .wav and .ogg sounds are played");
}

// A sound at another rate would be resampled whole as it loads, the cost of a start the
// mixer's rate is chosen to save.
TEST(Audio, EverySoundTheGameShipsIsAtTheMixersRate) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetRoot())) {
        if (entry.path().extension() != ".ogg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string head(512, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        // The identification header opens an Ogg Vorbis stream, so the first 512 bytes are enough
        // to find it. Without a match the offset below would be meaningless, hence the assert.
        std::size_t id = head.find("\x01vorbis");
        ASSERT_NE(id, std::string::npos) << entry.path();
        std::uint32_t rate = 0;  // little-endian, after the version and the channel count
        // The marker takes 7 bytes, the version 4 and the channel count 1, so the rate starts 12
        // bytes on. Reading from the highest byte down, 44 AC 00 00 gives 0xAC44, or 44100.
        for (int b = 3; b >= 0; --b) rate = (rate << 8) | static_cast<unsigned char>(head[id + 12 + b]);
        EXPECT_EQ(rate, static_cast<std::uint32_t>(Audio::kMixRate)) << entry.path();
        ++checked;
    }
    // An empty or wrong asset folder would otherwise pass without checking a single file.
    EXPECT_GT(checked, 0);
}

TEST(Audio, HeadlessSoundsAreRecordedAndLastAsLongAsTheirFiles) {
    RenderWorld w;
    AudioSource& door = Source(w, "Door", kDoor);
    AudioSource& heart = Source(w, "Heart", kHeart);
    heart.loop = true;
    w.Start();
    EXPECT_FALSE(w.audio.HasDevice());
    door.Play();
    heart.Play();
    EXPECT_TRUE(door.IsPlaying());
    w.Frames(45);  // 0.75 s
    EXPECT_TRUE(door.IsPlaying());
    // 49 frames make about 0.817 s, just past the door's 0.8 s.
    w.Frames(4);
    EXPECT_FALSE(door.IsPlaying());
    w.Frames(120);
    EXPECT_TRUE(heart.IsPlaying());  // looping
    heart.Stop();
    EXPECT_FALSE(heart.IsPlaying());
    door.Play();
    EXPECT_EQ(w.audio.PlayedClips(), (std::vector<std::string>{kDoor, kHeart, kDoor}));
    // The door ran out by itself and leaves no "stop" line; the heart's comes from the explicit
    // Stop. Clips are recorded under the name the source was given, not the path where the file
    // was found.
    EXPECT_EQ(Joined(w.audio.Calls()), std::string("play ") + kDoor + "\nplay " + kHeart + "\nstop " + kHeart + "\nplay " + kDoor + "\n");
}

TEST(Audio, PlayOnAwakeFollowsTheObjectBeingShownAndHidden) {
    RenderWorld w;
    // Looping keeps the clip from ending by itself, so a stop can come only from hiding or
    // disabling.
    Source(w, "Sting", kHeart, true).loop = true;
    Scene& s = w.Start();
    AudioSource& sting = *s.Find("Sting")->GetComponent<AudioSource>();
    EXPECT_TRUE(sting.IsPlaying());
    s.Find("Sting")->SetActive(false);
    w.Frames(1);
    EXPECT_FALSE(sting.IsPlaying());
    s.Find("Sting")->SetActive(true);
    w.Frames(1);
    EXPECT_TRUE(sting.IsPlaying());
    sting.enabled = false;
    w.Frames(1);
    EXPECT_FALSE(sting.IsPlaying());
    // One start at the beginning and one when shown again.
    EXPECT_EQ(w.audio.PlayedClips().size(), 2u);
}

TEST(Audio, DisablingTheListenerMutesEverySound) {
    RenderWorld w;
    GameObject& ears = w.Add("Camera");
    auto& listener = ears.AddComponent<AudioListener>();
    AudioSource& near = Source(w, "Radio", kHeart);
    near.volume = 0.5f;
    near.spatial = true;
    near.maxDistance = 10;
    near.Trans().SetPosition({0, 0, 5});
    w.Start();
    w.audio.SetMasterVolume(0.8f);
    near.Play();
    EXPECT_FALSE(w.audio.Muted());
    // The source is 5 away with a reach of 10, so distance leaves half: 0.5 * 0.8 * 0.5 = 0.2. No
    // frame runs between the changes and the checks below, so muting must show at once.
    EXPECT_NEAR(w.audio.EffectiveVolume(near), 0.5f * 0.8f * 0.5f, 1e-5f);  // half way to silence
    listener.enabled = false;
    EXPECT_TRUE(w.audio.Muted());
    EXPECT_EQ(w.audio.EffectiveVolume(near), 0);
    EXPECT_TRUE(near.IsPlaying());  // still running, unheard
    listener.enabled = true;
    ears.SetActive(false);
    EXPECT_TRUE(w.audio.Muted());
    ears.SetActive(true);
    near.mute = true;
    EXPECT_EQ(w.audio.EffectiveVolume(near), 0);
}

TEST(Audio, AMissingClipIsReportedOnceAndDoesNotPlay) {
    RenderWorld w;
    AudioSource& s = Source(w, "Ghost", "sounds/whisper.wav");
    w.Start();
    s.Play();
    s.Play();
    EXPECT_FALSE(s.IsPlaying());
    // Asserted, not expected, because the next line indexes the first entry.
    ASSERT_EQ(w.engine->diag.Lines().size(), 1u);
    EXPECT_NE(w.engine->diag.Lines()[0].find("Audio: cannot read sound 'sounds/whisper.wav'"), std::string::npos)
        << w.engine->diag.Lines()[0];
}

TEST(Audio, PlaysThroughADevice) {
    // SDL's dummy driver stands in for a sound card: the mixer runs, nothing is heard.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Log diag;
    diag.echo = false;
    Audio audio(false, &diag);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "");
    if (!audio.HasDevice()) GTEST_SKIP() << Joined(diag.Lines());
    auto engine = MakeEngine();  // after the audio, so its level goes first
    engine->services.audio = &audio;
    engine->AddModule(audio);
    auto scene = engine->NewScene();
    auto& heart = scene->CreateObject("Heart").AddComponent<AudioSource>();
    heart.clip = kHeart;
    heart.loop = true;
    auto& door = scene->CreateObject("Door").AddComponent<AudioSource>();
    door.clip = kDoor;
    // The heart keeps the default and starts with the scene; the door must wait for its own Play.
    door.playOnAwake = false;
    engine->SetScene(std::move(scene));
    EXPECT_TRUE(heart.IsPlaying());
    door.Play();
    engine->Frame(1.0f / 60);
    EXPECT_TRUE(door.IsPlaying());
    // Stopping one source must leave the other's sound running in the mixer.
    heart.Stop();
    EXPECT_FALSE(heart.IsPlaying());
    EXPECT_TRUE(door.IsPlaying());
    EXPECT_TRUE(diag.Lines().empty()) << Joined(diag.Lines());
}

}  // namespace
}  // namespace lt::test
