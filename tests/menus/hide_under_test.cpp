// Controls give way to the panels opened over them: the pause menu's help strip to every
// panel the menu opens, in both game levels; the hand's buttons and level 2's own controls to the
// pause menu, coming back as they were when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // The hand's buttons sit where the menu's bar opens, the inventory button and the offers
    // where its panels do; they would peek out between them from under the shade.
    const std::vector<std::string> under{"Canvas/Equipment/FlashlightButton", "Canvas/Equipment/CrowbarButton",
                                        "Canvas/Equipment/PanelButton", "Canvas/Hud/InventoryButton",
                                        "Canvas/Offers/Noclip", "Canvas/Offers/Lighting"};
    for (int level : {1, 2}) {
        SCOPED_TRACE("level " + std::to_string(level));
        std::vector<std::string> controls = under;
        if (level == 2) controls.push_back("Overlay/Bag/Open");
        LevelHost host;
        host.Load(level);
        host.Frames(2);
        for (const std::string& c : controls) ASSERT_TRUE(host.Shown(c)) << c;
        if (level == 2) {
            ASSERT_FALSE(host.ActiveSelf("Overlay/LaunchControls"));
        }
        host.Press("Canvas/Menu/MenuButton");
        host.Frames(2);
        for (const std::string& c : controls) EXPECT_FALSE(host.Shown(c)) << c << " under the pause menu";
        host.Press("Canvas/Menu/Panel/Bar/Continue");
        host.Frames(2);
        for (const std::string& c : controls) EXPECT_TRUE(host.Shown(c)) << c << " back";
        if (level == 2) {
            EXPECT_FALSE(host.ActiveSelf("Overlay/LaunchControls")) << "hidden before, hidden after";
        }
    }
}

}  // namespace
}  // namespace lt::test
