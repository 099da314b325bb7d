// The game levels' volume page: its bar shows the stored volume when the page opens, and
// moving it changes the master volume of every sound at once and stores the new value.
#include <gtest/gtest.h>

#include <string>

#include "persistence/keys.h"
#include "platform/audio/audio.h"
#include "platform/ui/scrollbar.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

constexpr const char* kPage = "Canvas/Menu/Panel/Settings/PageE1";
constexpr const char* kBar = "Canvas/Menu/Panel/Settings/PageE1/Volume";

// Opens the pause menu's settings and steps to the volume page.
void OpenVolumePage(LevelHost& game) {
    game.Press("Canvas/Menu/MenuButton");
    game.Frames();
    game.Press("Canvas/Menu/Panel/Bar/Settings");
    game.Frames();
    for (int i = 0; i < 8 && !game.Shown(kPage); ++i) {
        game.Press("Canvas/Menu/Panel/Settings/Next");
        game.Frames();
    }
    ASSERT_TRUE(game.Shown(kPage)) << "no settings page holds the volume bar";
}

TEST(VolumeBar, ShowsTheStoredVolumeAndAppliesAndStoresAMove) {
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelHost game;
        game.GetStore().SetFloat(keys::kSoundVolume, 0.3f);
        game.Load(level);
        game.Frames();
        OpenVolumePage(game);
        EXPECT_FLOAT_EQ(game.Get<Scrollbar>(kBar).Value(), 0.3f);
        EXPECT_FLOAT_EQ(game.Sound().MasterVolume(), 0.3f);

        ASSERT_TRUE(game.Ui().Slide(game.Find(kBar), 0.8f));
        game.Frames();
        EXPECT_NEAR(game.GetStore().GetFloat(keys::kSoundVolume), 0.8f, 1e-4f);
        EXPECT_NEAR(game.Sound().MasterVolume(), 0.8f, 1e-4f);
    }
}

TEST(VolumeBar, AFreshInstallShowsFullVolume) {
    LevelHost game;
    game.Load(1);
    game.Frames();
    OpenVolumePage(game);
    EXPECT_FLOAT_EQ(game.Get<Scrollbar>(kBar).Value(), 1);
    EXPECT_FLOAT_EQ(game.Sound().MasterVolume(), 1);
}

}  // namespace
}  // namespace lt::test
