// The game's controls on the screens a player may hold, in a real window: at the reference
// landscape, a small old phone, a wide phone and a portrait desktop window, the HUD, the
// bag, the equipment panel and the pause menu's settings lie wholly on screen, and no two
// controls a player can reach at the same moment overlap. A control counts as reachable
// when a touch at its middle lands on it (a panel drawn over it takes the touch instead).
// Set LINTARA_SHOTS to a folder to keep a picture of every case.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/keys.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/window.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/joystick_area.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

struct Screen {
    const char* name;
    int width, height;
};

struct View {
    const char* name;
    int level;
    std::vector<const char*> presses;  // from the first frame of play
    std::vector<const char*> boxes;    // readouts and opened panels, checked like controls
    int controlMode = 0;               // stored before the level starts
    std::vector<const char*> over;     // readouts of a panel over the HUD: clear of every control seen under them
    std::vector<float> at;             // where the hero stands before the presses (empty: where the level puts him)
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
void PrintTo(const View& v, std::ostream* os) { *os << v.name; }

struct Placed {
    GameObject* object;
    RectF rect;
};

bool Inside(GameObject* o, GameObject* ancestor) {
    for (Transform* t = &o->transform; t; t = t->Parent())
        if (&t->Object() == ancestor) return true;
    return false;
}

// A look area holds its own stick, which lies inside it in the boxed control mode.
bool Drives(GameObject* area, GameObject* stick) {
    auto* a = area->GetComponent<JoystickArea>();
    return a && a->stick.Get() && &a->stick->Object() == stick;
}

bool Overlap(const RectF& a, const RectF& b) {
    constexpr float kSlack = 1;  // pixels of rounding where two edges meet
    return a.x + kSlack < b.XMax() && b.x + kSlack < a.XMax() && a.y + kSlack < b.YMax() && b.y + kSlack < a.YMax();
}

std::string Describe(const Placed& p) {
    std::ostringstream s;
    s << p.object->Path() << " [" << p.rect.x << ", " << p.rect.y << " " << p.rect.w << "x" << p.rect.h << "]";
    return s.str();
}

// Drawn where a player can see it: an enabled image, on the object or a child, that is not clear.
bool Seen(GameObject& o) {
    if (const Image* i = o.GetComponent<Image>(); i && i->IsActiveAndEnabled() && i->color.a > 0) return true;
    for (Transform* c : o.transform.Children())
        if (Seen(c->Object())) return true;
    return false;
}

void EachShown(GameObject& o, const std::function<void(GameObject&)>& f) {
    if (!o.ActiveInHierarchy()) return;
    f(o);
    for (Transform* c : o.transform.Children()) EachShown(c->Object(), f);
}

class ScreenFit : public ::testing::TestWithParam<std::tuple<Screen, View>> {};

TEST_P(ScreenFit, EveryReachableControlIsOnScreenAndClearOfTheOthers) {
    const auto& [screen, view] = GetParam();
    LevelHostDef def;
    def.window = true;
    def.width = screen.width;
    def.height = screen.height;
    std::unique_ptr<LevelHost> made;
    try {
        made = std::make_unique<LevelHost>(def);
    } catch (const WindowError& e) {
        GTEST_SKIP() << "no window here: " << e.what();
    }
    LevelHost& host = *made;
    host.GetStore().SetInt(keys::kControlMode, view.controlMode);
    host.Load(view.level);
    host.Frames(3);
    if (host.Shown("Overlay/Info")) host.Press("Overlay/Info/Ok");  // the arrival note
    host.Frames(2);
    if (view.at.size() == 3) {
        // The step already asked for this frame would carry him back: it goes too.
        const Vec3 at{view.at[0], view.at[1], view.at[2]};
        host.Find("Player").transform.SetPosition(at);
        host.Get<RigidBody>("Player").MovePosition(at);
        host.Frames(5);
    }
    for (const char* path : view.presses) {
        host.Press(path);
        host.Frames(2);
    }
    if (const char* dir = std::getenv("LINTARA_SHOTS")) {
        host.GetHost().SetScreenshotOnNextFrame(std::string(dir) + "/fit_" + view.name + "_" + screen.name + ".png");
        host.Frame();
    }

    const Vec2 size = host.Ui().ScreenSize();
    ASSERT_EQ(size.x, screen.width);
    ASSERT_EQ(size.y, screen.height);
    std::vector<Placed> placed;
    for (GameObject* root : host.GetScene().Roots())
        EachShown(*root, [&](GameObject& o) {
            if (!o.GetComponent<Button>() && !o.GetComponent<Joystick>()) return;
            const RectF r = o.GetComponent<Rect>()->ScreenRect();
            GameObject* hit = host.Ui().HitTest(host.GetScene(), r.Center());
            if (hit && Inside(hit, &o)) placed.push_back({&o, r});
        });
    for (const char* path : view.boxes) {
        ASSERT_TRUE(host.Shown(path)) << path;
        placed.push_back({&host.Find(path), host.Get<Rect>(path).ScreenRect()});
    }
    ASSERT_GT(placed.size(), 3u);

    // A dimmed control still shows through the shade: a readout must not lie over it.
    for (const char* path : view.over) {
        ASSERT_TRUE(host.Shown(path)) << path;
        const Placed top{&host.Find(path), host.Get<Rect>(path).ScreenRect()};
        for (GameObject* root : host.GetScene().Roots())
            EachShown(*root, [&](GameObject& o) {
                if (!o.GetComponent<Button>() && !o.GetComponent<Joystick>() && !o.GetComponent<JoystickArea>()) return;
                if (Inside(&o, top.object) || Inside(top.object, &o) || !Seen(o)) return;
                const Placed under{&o, o.GetComponent<Rect>()->ScreenRect()};
                EXPECT_FALSE(Overlap(top.rect, under.rect)) << Describe(top) << " lies over " << Describe(under);
            });
    }

    const RectF whole{0, 0, size.x, size.y};
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const RectF& r = placed[i].rect;
        EXPECT_TRUE(r.x >= -1 && r.y >= -1 && r.XMax() <= whole.w + 1 && r.YMax() <= whole.h + 1)
            << Describe(placed[i]) << " leaves the screen";
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed &a = placed[i], &b = placed[j];
            if (Inside(a.object, b.object) || Inside(b.object, a.object)) continue;
            if (Drives(a.object, b.object) || Drives(b.object, a.object)) continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect)) << Describe(a) << " overlaps " << Describe(b);
        }
    }
}

const Screen kScreens[] = {{"1280x720", 1280, 720}, {"800x480", 800, 480}, {"2400x1080", 2400, 1080}, {"720x1280", 720, 1280}};

const View kViews[] = {
    {"Level1Hud", 1, {}, {"Canvas/Hud/Health", "Canvas/Equipment/Status"}},
    {"Level1Inventory", 1, {"Canvas/Hud/InventoryButton"}, {"Overlay/Inventory"}},
    {"Level1Equipment", 1, {"Canvas/Equipment/PanelButton"}, {"Canvas/Equipment/Status"}},
    {"Level1Compass", 1, {"Canvas/Equipment/PanelButton", "Canvas/Equipment/Panel/CompassButton"}, {"Canvas/Equipment/Panel/Compass/Dial", "Canvas/Equipment/Panel/Compass/Legend"}, 0, {"Canvas/Equipment/Panel/Compass/Dial", "Canvas/Equipment/Panel/Compass/Legend"}},
    {"Level1HudLookBox", 1, {}, {"Canvas/Hud/Health", "Canvas/Equipment/Status", "Canvas/Hud/LookArea"}, 1},
    {"Level1CompassLookBox", 1, {"Canvas/Equipment/PanelButton", "Canvas/Equipment/Panel/CompassButton"}, {"Canvas/Equipment/Panel/Compass/Dial", "Canvas/Equipment/Panel/Compass/Legend"}, 1, {"Canvas/Equipment/Panel/Compass/Dial", "Canvas/Equipment/Panel/Compass/Legend"}},
    {"Level1Pause", 1, {"Canvas/Menu/MenuButton"}, {"Canvas/Menu/Panel/Help"}},
    {"Level1Settings", 1, {"Canvas/Menu/MenuButton", "Canvas/Menu/Panel/Bar/Settings"}, {"Canvas/Menu/Panel/Settings"}},
    {"Level2Hud", 2, {}, {"Canvas/Hud/Health", "Canvas/Equipment/Status"}},
    {"Level2HudLookBox", 2, {}, {"Canvas/Hud/Health", "Canvas/Equipment/Status", "Canvas/Hud/LookArea"}, 1},
    {"Level2Desk", 2, {}, {"Canvas/Hud/Health", "Overlay/LaunchControls"}, 0, {}, {0, 0.95f, 34}},
    {"Level2Bag", 2, {"Overlay/Bag/Open"}, {"Overlay/Bag/Panel"}},
    {"Level2Pause", 2, {"Canvas/Menu/MenuButton"}, {"Canvas/Menu/Panel/Help"}},
    {"Level2Settings", 2, {"Canvas/Menu/MenuButton", "Canvas/Menu/Panel/Bar/Settings"}, {"Canvas/Menu/Panel/Settings"}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit, ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::ValuesIn(kViews)),
                         [](const auto& p) {
                             return std::string(std::get<1>(p.param).name) + "_" + std::get<0>(p.param).name;
                         });

}  // namespace
}  // namespace lt::test
