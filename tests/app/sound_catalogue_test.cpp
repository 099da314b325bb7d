// The game's sounds as a whole: every clip a level file or an event names is a real file,
// mono Ogg Vorbis, short; every clip made for the game is played by something; every
// source has a clip to play; every button of every level clicks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/app/game_files.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "presentation/event_sounds.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

namespace fs = std::filesystem;

// Fields of the level files that name clips: a source's or a floor's clip, a canvas's click,
// the scary sounds and the typewriter's keys.
const std::set<std::string> kClipFields = {"clip", "clickSound", "adk", "enters", "keybor"};

// Every clip a level file names, with the file and object that names it.
std::map<std::string, std::string> ClipsOfLevels() {
    std::map<std::string, std::string> clips;
    for (const auto& entry : fs::recursive_directory_iterator(GameRoot() + "/levels")) {
        if (entry.path().extension() != ".json") continue;
        nlohmann::json file;
        std::ifstream(entry.path()) >> file;
        const std::string where = fs::relative(entry.path(), GameRoot()).string();
        std::vector<const nlohmann::json*> todo{&file};
        while (!todo.empty()) {
            const nlohmann::json& j = *todo.back();
            todo.pop_back();
            if (j.is_object()) {
                for (const auto& [key, value] : j.items()) {
                    if (kClipFields.count(key) && value.is_string()) clips.emplace(value.get<std::string>(), where);
                    if (kClipFields.count(key) && value.is_array())
                        for (const auto& v : value) clips.emplace(v.get<std::string>(), where);
                    todo.push_back(&value);
                }
            } else if (j.is_array()) {
                for (const auto& v : j) todo.push_back(&v);
            }
        }
    }
    return clips;
}

// The channel count of an Ogg Vorbis file, from its identification header; 0 if it is none.
int VorbisChannels(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::string head(128, '\0');
    f.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (head.compare(0, 4, "OggS") != 0) return 0;
    const std::size_t at = head.find("\x01vorbis");
    if (at == std::string::npos || at + 11 >= head.size()) return 0;
    return static_cast<unsigned char>(head[at + 11]);
}

TEST(SoundCatalogue, EveryClipNamedIsAShortMonoOggThatExists) {
    Audio audio(true);
    std::map<std::string, std::string> clips = ClipsOfLevels();
    for (const CueSound& cue : kCueSounds) clips.emplace(cue.clip, "the event sounds");
    ASSERT_FALSE(clips.empty());
    for (const auto& [clip, where] : clips) {
        const std::string path = audio.ResolveClip(clip);
        ASSERT_TRUE(fs::is_regular_file(path)) << where << " names " << clip << ", which is no file";
        EXPECT_EQ(fs::path(path).extension(), ".ogg") << clip << " (" << where << ")";
        EXPECT_EQ(VorbisChannels(path), 1) << clip << " is not mono Ogg Vorbis (" << where << ")";
        const double seconds = audio.ClipLength(clip);
        EXPECT_GT(seconds, 0) << clip;
        EXPECT_LE(seconds, 8) << clip << " is long for a phone; loop a shorter one";
    }
}

TEST(SoundCatalogue, EveryClipMadeForTheGameIsPlayedBySomething) {
    Audio audio(true);
    std::set<std::string> named;
    for (const auto& [clip, where] : ClipsOfLevels()) named.insert(fs::path(audio.ResolveClip(clip)).filename().string());
    for (const CueSound& cue : kCueSounds) named.insert(cue.clip);
    for (const auto& entry : fs::directory_iterator(AssetPath("sounds"))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".ogg") continue;
        EXPECT_TRUE(named.count(name)) << "assets/sounds/" << name << " is played by nothing";
    }
}

class LevelSounds : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { host_.Load(GetParam()); }
    std::vector<GameObject*> All() {
        std::vector<GameObject*> all;
        for (const auto& o : host_.GetScene().Objects()) all.push_back(o.get());
        return all;
    }
    LevelHost host_;
};

TEST_P(LevelSounds, EverySourceHasAClipOrAComponentThatGivesItOne) {
    for (GameObject* o : All()) {
        const AudioSource* s = o->GetComponent<AudioSource>();
        if (!s || !s->clip.empty()) continue;
        // The scary sounds choose their clip each time.
        EXPECT_NE(o->GetComponent("AudioScrimer"), nullptr) << o->Path() << " has a source with no clip";
    }
}

TEST_P(LevelSounds, EveryButtonClicks) {
    int buttons = 0;
    for (GameObject* o : All()) {
        if (!o->GetComponent<Button>()) continue;
        ++buttons;
        bool clicks = false;
        for (Transform* t = &o->transform; t && !clicks; t = t->Parent())
            if (const Canvas* c = t->Object().GetComponent<Canvas>()) clicks = !c->clickSound.empty();
        EXPECT_TRUE(clicks) << o->Path() << " is a silent button";
    }
    EXPECT_GT(buttons, 0);
}

// Every level the game has: levels/0.json, levels/1.json, … as far as they go.
std::vector<int> GameLevels() {
    std::vector<int> levels;
    for (int i = 0; fs::is_regular_file(GameRoot() + "/levels/" + std::to_string(i) + ".json"); ++i) levels.push_back(i);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSounds, ::testing::ValuesIn(GameLevels()),
                         [](const auto& p) { return "Level" + std::to_string(p.param); });

}  // namespace
}  // namespace lt::test
