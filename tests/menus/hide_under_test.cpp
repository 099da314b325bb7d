// Controls give way to the panels opened over them: the pause menu's help strip to every
// panel the menu opens, in both game levels; level 2's own controls on the upper canvas to
// the pause menu, coming back as they were when it closes.
#include <gtest/gtest.h>

#include <string>

#include "support/level_host.h"

namespace lt::test {
namespace {

struct Opened {
    const char* name;
    const char* button;  // of the menu's bar
};

class PauseHelpInLevel : public ::testing::TestWithParam<Opened> {};

TEST_P(PauseHelpInLevel, ShowsBesideTheButtonsAndGivesWayToAnOpenedPanel) {
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelHost host;
        host.Load(level);
        host.Frames(2);
        host.Press("Canvas/Menu/MenuButton");
        host.Frames(2);
        ASSERT_TRUE(host.Shown("Canvas/Menu/Panel/Bar"));
        EXPECT_TRUE(host.Shown("Canvas/Menu/Panel/Help"));
        host.Press(std::string("Canvas/Menu/Panel/Bar/") + GetParam().button);
        host.Frames(2);
        EXPECT_FALSE(host.Shown("Canvas/Menu/Panel/Help")) << "under the " << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PauseHelpInLevel,
                         ::testing::Values(Opened{"SaveCells", "Save"}, Opened{"Settings", "Settings"},
                                           Opened{"MainMenuQuestion", "MainMenu"}),
                         [](const ::testing::TestParamInfo<Opened>& p) { return std::string(p.param.name); });

TEST(LevelControlsUnderThePauseMenu, HideWhileItIsOpenAndComeBackAsTheyWere) {
    LevelHost host;
    host.Load(2);
    host.Frames(2);
    ASSERT_TRUE(host.Shown("Overlay/Bag/Open"));
    ASSERT_FALSE(host.ActiveSelf("Overlay/LaunchControls"));
    host.Press("Canvas/Menu/MenuButton");
    host.Frames(2);
    EXPECT_FALSE(host.Shown("Overlay/Bag/Open"));
    host.Press("Canvas/Menu/Panel/Bar/Continue");
    host.Frames(2);
    EXPECT_TRUE(host.Shown("Overlay/Bag/Open"));
    EXPECT_FALSE(host.ActiveSelf("Overlay/LaunchControls")) << "hidden before, hidden after";
}

}  // namespace
}  // namespace lt::test
