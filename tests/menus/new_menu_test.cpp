// The new main menu: the first start's quality, the quality arrows, the panels and the
// camera's flights between them, the fade-in after the film, and the new-game yes button.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "menus/main_menu.h"
#include "menus/new_menu.h"
#include "persistence/keys.h"
#include "platform/render/renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// The room: the camera, five viewpoints on a line and the main one turned, the overlay,
// the 18 panel objects and the 12 sub-panel objects.
std::string Level() {
    using nlohmann::json;
    // The objects and the lists of paths to them are built in step, so entry 7 of scenObject is
    // Panels/P7 and entry 7 of settings is Subs/S7. That is why the digits returned by Shown can
    // be read as list indexes. All of the objects start hidden.
    json panels = json::array(), subs = json::array(), panelLinks = json::array(), subLinks = json::array();
    for (int i = 0; i < NewMenu::kPanelEntries; ++i) {
        panels.push_back({{"name", "P" + std::to_string(i)}, {"active", false}});
        panelLinks.push_back("Panels/P" + std::to_string(i));
    }
    for (int i = 0; i < NewMenu::kSettingsEntries; ++i) {
        subs.push_back({{"name", "S" + std::to_string(i)}, {"active", false}});
        subLinks.push_back("Subs/S" + std::to_string(i));
    }
    auto point = [](const char* name, json pos, json rot) { return json{{"name", name}, {"position", pos}, {"rotation", rot}}; };
    // Each panel's viewpoint is 4 units from Glav, on its own side along x or z, so a leg at speed
    // 2 takes two seconds, or 120 frames. GlavRot shares Glav's position and differs only by a 90
    // degree turn. The camera itself starts at Glav's position but turned by 30 degrees, so its
    // own rotation can be told from Glav's.
    json level = {{"objects", json::array({
        {{"name", "Camera"}, {"position", {0, 0, 0}}, {"rotation", {0, 30, 0}}},
        {{"name", "Points"}, {"children", json::array({
            point("Glav", {0, 0, 0}, {0, 0, 0}), point("GlavRot", {0, 0, 0}, {0, 90, 0}),
            point("Game", {4, 0, 0}, {0, 40, 0}), point("Load", {0, 0, 4}, {0, -40, 0}),
            point("Settings", {-4, 0, 0}, {10, 180, 0}), point("Info", {0, 0, -4}, {0, 120, 0})})}},
        {{"name", "Backdrop"}, {"active", false}},
        {{"name", "Panels"}, {"children", panels}},
        {{"name", "Subs"}, {"children", subs}},
        {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", json::array({
            {{"name", "Overlay"}, {"components", {{{"type", "Image"}, {"color", {0, 0, 0, 1}}}}}},
            {{"name", "Block"}},
            {{"name", "Quality"}, {"components", {{{"type", "Text"}, {"text", "level"}}}}},
            {{"name", "Yes"}, {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {"Menu:NewMenu.NewGameRequest", "Menu:NewMenu.PlayNewGame"}}}}}}})}},
        {{"name", "Menu"}, {"components", {{{"type", "NewMenu"}, {"Camera", "Camera"}, {"pointGlav", "Points/Glav"},
            {"pointGlavRot", "Points/GlavRot"}, {"pointGame", "Points/Game"}, {"pointSettings", "Points/Settings"},
            {"pointLoad", "Points/Load"}, {"pointInfo", "Points/Info"}, {"speed", 2}, {"Fon", "Backdrop"},
            {"scenObject", panelLinks}, {"settings", subLinks}, {"Grafics", "Canvas/Quality"}, {"speedFon", 255},
            {"colorFon", {0, 0, 0, 1}}, {"fon", "Canvas/Overlay"}, {"block", "Canvas/Block"}}}}}})}};
    return level.dump();
}

// Keeps its LevelHost behind a pointer so that a table test can replace it for each row. The
// helpers reach it through G() and follow the replacement; a reference taken from the old host
// would be left dangling by Fresh.
class NewMenuTest : public ::testing::Test {
protected:
    // The seed has to run before the level loads, because the menu takes its quality and language
    // from the store as it starts. One frame then completes the start.
    void Start(const std::function<void(Store&)>& seed = {}) {
        if (seed) seed(G().GetStore());
        G().LoadText(Level());
        G().Frames();
    }
    NewMenu& Menu() { return G().Get<NewMenu>("Menu"); }
    Transform& Cam() { return G().Find("Camera").transform; }
    Transform& Point(const char* name) { return G().Find(std::string("Points/") + name).transform; }
    std::string Quality() { return G().Get<Text>("Canvas/Quality").text; }
    // The 18 panel objects as 0 and 1.
    std::string Shown(const char* parent, int n) {
        std::string s;
        // Serves both lists: a parent beginning with P holds objects named P0, P1 and so on, the
        // other parent S0, S1 and so on. The n given must not exceed the number of objects built
        // in Level.
        for (int i = 0; i < n; ++i) s += G().Find(std::string(parent) + "/" + (parent[0] == 'P' ? "P" : "S") + std::to_string(i)).ActiveSelf() ? '1' : '0';
        return s;
    }
    // In radians. A quaternion and its negative count as the same rotation, and the cap at 1 keeps
    // rounding from turning acos into NaN.
    static float Angle(const Quat& a, const Quat& b) { return 2 * std::acos(std::min(1.0f, std::fabs(Dot(a, b)))); }
    // Gives up after 600 frames, ten seconds, without reporting it, so the caller has to check the
    // distance itself.
    void FlyHome() {
        for (int i = 0; i < 600 && Distance(Cam().Position(), Point("Glav").Position()) > 0.001f; ++i) G().Frames();
    }

    LevelHost& G() { return *host_; }
    void Fresh() { host_ = std::make_unique<LevelHost>(); }

private:
    std::unique_ptr<LevelHost> host_ = std::make_unique<LevelHost>();
};

TEST_F(NewMenuTest, TheFirstStartStoresQualityFourAndNamesIt) {
    // The label "level" is the text written by Level, so expecting it means the menu left the text
    // alone. An unset stored or lang writes no key at all, which is a different start from storing
    // a value.
    struct Case { const char* name; std::optional<int> stored; const char* lang; int level; const char* label; };
    const Case cases[] = {
        {"nothing stored: English", std::nullopt, nullptr, 4, "GOOD"},
        {"stored level in Russian", 2, "RU", 2, "НИЗКАЯ"},
        {"another language keeps the level's text", 5, "DE", 5, "level"},
        {"a level outside the six keeps the text", 9, "EN", 9, "level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new host, the level and language stored for one row would still be there in
        // the next.
        Fresh();
        Start([&](Store& s) {
            if (c.stored) s.SetInt(keys::kQuality, *c.stored);
            if (c.lang) s.SetString(keys::kLanguage, c.lang);
        });
        EXPECT_EQ(Menu().namberGraf, c.level);
        // A stored 9 stays 9: a level without a name is neither clamped nor replaced by the first
        // start's 4.
        EXPECT_EQ(G().GetStore().GetInt(keys::kQuality), c.level);
        EXPECT_EQ(Quality(), c.label);
    }
}

TEST_F(NewMenuTest, TheArrowsWrapAroundAndOnlyOkAppliesTheLevel) {
    Start([](Store& s) { s.SetInt(keys::kQuality, 0); });
    // One step down from 0 goes round to 5, the last level, and one step up from there returns to
    // 0.
    Menu().GrafMin();
    EXPECT_EQ(Menu().namberGraf, 5);
    EXPECT_EQ(Quality(), "VERY GOOD");
    Menu().GrafPlas();
    EXPECT_EQ(Menu().namberGraf, 0);
    EXPECT_EQ(Quality(), "VERY BAD");
    Menu().GrafPlas();
    Menu().GrafPlas();
    EXPECT_EQ(Quality(), "LOW");
    // The menu now shows level 2, yet the store and the renderer both still hold the 0 it started
    // with; GraOK then brings both to 2.
    EXPECT_EQ(G().GetStore().GetInt(keys::kQuality), 0);
    EXPECT_EQ(G().GetEngine().services.renderer->QualityIndex(), 0);
    Menu().GraOK();
    EXPECT_EQ(G().GetStore().GetInt(keys::kQuality), 2);
    EXPECT_EQ(G().GetEngine().services.renderer->QualityIndex(), 2);
}

TEST_F(NewMenuTest, PanelsShowTheirObjectsAndTheBackdrop) {
    Start();
    Menu().Settings();
    EXPECT_TRUE(G().Find("Backdrop").ActiveSelf());
    // Settings switches on entries 7 to 14 and leaves the other ten hidden.
    EXPECT_EQ(Shown("Panels", 18), "000000011111111000");
    EXPECT_EQ(Menu().MenuVibor, 5);
    struct Case { void (NewMenu::*op)(); const char* subs; };
    // The four sub-panels own separate runs of the list: entries 1 to 3, 4 to 6, 7 to 11, and 0.
    // They are opened one after another on the same menu, so each row also shows that the objects
    // of the one before were hidden again.
    const Case cases[] = {{&NewMenu::Graf, "011100000000"}, {&NewMenu::Volum, "000011100000"},
                          {&NewMenu::Lang, "000000011111"}, {&NewMenu::Other, "100000000000"}};
    for (const Case& c : cases) {
        (Menu().*c.op)();
        EXPECT_EQ(Shown("Subs", 12), c.subs);
    }
    Menu().BackSettings();
    EXPECT_FALSE(G().Find("Backdrop").ActiveSelf());
    EXPECT_EQ(Shown("Panels", 18), std::string(18, '0'));
    EXPECT_EQ(Menu().MenuVibor, 4);
}

TEST_F(NewMenuTest, AFlightTurnsWithItsTravelAndClosingEndsAtTheMainViewpoint) {
    Start();
    Menu().PlayGame();
    G().Frames(30);  // half a second at 2 units a second: a quarter of the way
    // The share of the 4 unit leg already covered: after 1 unit, 3 are left, and 1 - 3/4 gives
    // 0.25.
    const float p = 1 - Distance(Cam().Position(), Point("Game").Position()) / 4;
    EXPECT_NEAR(p, 0.25f, 0.02f);
    // The turn is measured from Glav's rotation, not from the 30 degrees at which the camera was
    // placed. A quarter of the way to Game's 40 degrees is about 10 degrees.
    EXPECT_LT(Angle(Cam().Rotation(), Lerp(Point("Glav").Rotation(), Point("Game").Rotation(), p)), 0.02f);
    // Together with the first 30 frames this makes 2.5 seconds, longer than the two that the leg
    // takes.
    G().Frames(120);
    EXPECT_LT(Distance(Cam().Position(), Point("Game").Position()), 0.001f);
    EXPECT_LT(Angle(Cam().Rotation(), Point("Game").Rotation()), 1e-3f);
    Menu().BackPlayGame();
    FlyHome();
    G().Frames(10);
    EXPECT_LE(Distance(Cam().Position(), Point("Glav").Position()), 0.001f);
    EXPECT_LT(Angle(Cam().Rotation(), Point("Glav").Rotation()), 1e-3f);
}

TEST_F(NewMenuTest, OpeningSettingsWhileFlyingBackFromLoadHeadsThereFromWhereTheCameraIs) {
    Start();
    Menu().Load();
    G().Frames(150);
    Menu().BackLoad();
    G().Frames(30);  // a quarter of the way home
    // Load is at (0, 0, 4) and the camera has come back 1 unit, so it is near (0, 0, 3), which is
    // 5 units from Settings.
    const Vec3 from = Cam().Position();
    Menu().Settings();
    G().Frames();
    // One frame's movement is enough to tell the direction. The quotient below is the cosine of
    // the angle to the straight line to Settings; a camera still heading for Glav would give about
    // 0.6.
    const Vec3 heading = Cam().Position() - from;
    const Vec3 wanted = Point("Settings").Position() - from;
    EXPECT_GT(Dot(heading, wanted) / (heading.Length() * wanted.Length()), 0.999f);
    // A precondition of the next check: about 4.97 units are left, more than the 4 from Glav to
    // Settings, so the share covered would come out below zero and the turn has not begun.
    ASSERT_GT(Distance(Cam().Position(), Point("Settings").Position()), Menu().poSt);
    EXPECT_LT(Angle(Cam().Rotation(), Point("Glav").Rotation()), 1e-3f) << "farther than the whole leg: the start's rotation";
    G().Frames(300);
    EXPECT_LT(Distance(Cam().Position(), Point("Settings").Position()), 0.001f);
}

TEST_F(NewMenuTest, TheFadeInTurnsTheCameraHomeAndClearsTheOverlay) {
    Start();
    Menu().StartFadeIn();
    G().Frames();
    // The two viewpoints are 90 degrees apart, about 1.57 radians, so more than 1.4 left means
    // that the turn has barely started.
    EXPECT_GT(Angle(Cam().Rotation(), Point("Glav").Rotation()), 1.4f) << "still nearly as pointGlavRot";
    const Vec3 still = Cam().Position();
    G().Frames(30);
    EXPECT_NEAR(Menu().tm, 50, 3);
    EXPECT_EQ(Cam().Position(), still) << "the fade only turns the camera";
    EXPECT_TRUE(G().Find("Canvas/Block").ActiveSelf());
    // This brings the total to 63 frames, just past the 60 in which an alpha of 255 runs out at
    // 255 a second.
    G().Frames(32);
    EXPECT_FALSE(Menu().actFon) << "about one second at 255 a second";
    EXPECT_FALSE(G().Find("Canvas/Block").ActiveSelf());
    EXPECT_EQ(G().Get<Image>("Canvas/Overlay").color.a, 0);
    EXPECT_LT(Angle(Cam().Rotation(), Point("Glav").Rotation()), 1e-3f);
}

TEST_F(NewMenuTest, TheNewGameYesAfterASlotLoadStartsANewGame) {
    Start([](Store& s) { s.SetString(keys::kSlotRequest, "Seve3"); });  // cell 3 was loaded before
    // Pressed as a button rather than called, so the two operations run as Level lists them:
    // NewGameRequest replaces the old request, then PlayNewGame asks for level 1.
    G().Press("Canvas/Yes");
    EXPECT_EQ(G().GetStore().GetString(keys::kSlotRequest), keys::kNewGameRequest);
    EXPECT_EQ(G().GetApp().PendingLevel(), 1);
}

TEST_F(NewMenuTest, PlayNewGameAloneLeavesTheRequest) {
    Start([](Store& s) { s.SetString(keys::kSlotRequest, "Seve3"); });
    // The counterpart of the button test: the level is asked for but Seve3 stays, so it is
    // NewGameRequest alone that replaces the request.
    Menu().PlayNewGame();
    EXPECT_EQ(G().GetStore().GetString(keys::kSlotRequest), "Seve3");
    EXPECT_EQ(G().GetApp().PendingLevel(), 1);
}

}  // namespace
}  // namespace lt::test
