// How each place of the game looks to a player with the flashlight on, in a real window
// at the default picture quality and at the cheapest: mostly dark, with a few lamps pooling
// light, yet never so black that the way on cannot be made out. The full-lighting unlock
// and the brightness buttons visibly change the picture. Only the 3D picture is judged
// (the HUD is hidden). Set LINTARA_SHOTS to a folder to keep every picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "persistence/keys.h"
#include "platform/render/bitmap.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/store/store.h"
#include "support/level_host.h"

namespace lt::test {
namespace {

constexpr int kW = 480, kH = 270;
constexpr float kSeen = 0.03f;  // a luminance the eye makes out against black

// The picture's pixels as luminance, 0..1, sorted.
struct Picture {
    Bitmap bitmap;
    std::vector<float> lum;  // per pixel, in order
    std::vector<float> sorted;
    float Quantile(float q) const { return sorted[static_cast<std::size_t>(q * static_cast<float>(sorted.size() - 1))]; }
    float Mean() const {
        double s = 0;
        for (float v : lum) s += v;
        return static_cast<float>(s / static_cast<double>(lum.size()));
    }
    float ShareAbove(float v) const {
        return static_cast<float>(sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), v)) / static_cast<float>(sorted.size());
    }
};

struct Place {
    const char* name;
    int level;
    Vec3 at;                          // where the hero stands
    float yaw;                        // the way it looks, degrees
    std::vector<const char*> reached;  // what the game shows once the hero gets there
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

class Looks {
public:
    // Null (and the test skipped) where no window opens.
    static std::unique_ptr<Looks> Open(int level, int quality, bool lightingUnlocked = false) {
        LevelHostDef def;
        def.window = true;
        def.width = kW;
        def.height = kH;
        auto l = std::unique_ptr<Looks>(new Looks);
        try {
            l->host = std::make_unique<LevelHost>(def);
        } catch (const WindowError&) {
            return nullptr;
        }
        LevelHost& h = *l->host;
        h.GetEngine().services.renderer->HoldQuality(quality);
        if (lightingUnlocked) h.GetStore().SetInt(keys::kLightingAdUnlocked, 1);  // as a watched offer leaves it
        if (level == 0) {  // straight to the main menu: the consent given, the film skipped
            h.GetStore().SetString(keys::kPrivacyPolicy, "Yes");
            h.GetStore().SetString(keys::kLanguage, "EN");
        }
        h.Load(level);
        h.Frames(3);
        if (level == 0) {
            h.Seconds(0.5);
            h.GetEngine().input.Touch(TouchEvent::Down, 0, {kW * 0.7f, 20});
            h.Frame();
            h.GetEngine().input.Touch(TouchEvent::Up, 0, {kW * 0.7f, 20});
            h.Seconds(3);
        }
        return l;
    }

    LevelHost& Host() { return *host; }

    // The hero where the place is, the HUD out of the way, then the picture.
    Picture Shoot(const Place& p, const std::string& keepAs) {
        LevelHost& h = *host;
        for (const char* path : p.reached) h.Find(path).SetActive(true);
        for (const char* path : {"Canvas", "Overlay"})
            if (GameObject* c = h.TryFind(path)) c->SetActive(false);
        GameObject* hero = p.level == 0 ? nullptr : &h.Find("Player");
        const std::string file = ::testing::TempDir() + "/lintara_look_" + std::to_string(::getpid()) + ".png";
        for (int f = 0; f < 6; ++f) {
            if (hero) {
                hero->transform.SetPosition(p.at);
                hero->transform.SetEulerAngles({0, p.yaw, 0});
            }
            if (f == 5) h.GetHost().SetScreenshotOnNextFrame(file);
            h.Frame();
        }
        std::string error;
        Picture pic{ReadImageFile(file, &error), {}, {}};
        std::filesystem::remove(file);
        EXPECT_FALSE(pic.bitmap.Empty()) << error;
        if (const char* dir = std::getenv("LINTARA_SHOTS")) WritePng(std::string(dir) + "/" + keepAs + ".png", pic.bitmap, &error);
        for (std::size_t i = 0; i + 4 <= pic.bitmap.rgba.size(); i += 4) {
            const auto* px = &pic.bitmap.rgba[i];
            pic.lum.push_back((0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]) / 255.0f);
        }
        pic.sorted = pic.lum;
        std::sort(pic.sorted.begin(), pic.sorted.end());
        return pic;
    }
    // The HUD back, and a control pressed as a player would.
    void Press(const std::string& path) {
        for (const char* c : {"Canvas", "Overlay"})
            if (GameObject* o = host->TryFind(c)) o->SetActive(true);
        host->Frames(2);
        host->Press(path);
        host->Frames(2);
    }

private:
    Looks() = default;
    std::unique_ptr<LevelHost> host;
};

const Place kPlaces[] = {
    {"MainMenuRoom", 0, {}, 0, {}},
    {"Lab", 1, {0, 0.93f, 11}, 0, {}},
    {"Corridor", 1, {0, 0.93f, 24}, 180, {}},
    {"Stairwell", 1, {0, -1.8f, 41}, 180, {}},
    {"BoilerRoom", 1, {11, -1.8f, 40}, 90, {}},
    {"LowerHall", 1, {29, -11.5f, 39}, 180, {}},
    {"EndlessStairs", 1, {29.5f, -5.1f, 31.5f}, 180, {}},
    {"Maze", 1, {26.5f, 7.4f, 46}, 0, {"Maze", "MazeLights"}},
    {"ArrivalRoom", 2, {0, 0.93f, 5}, 0, {}},
    {"Range", 2, {0, 0.93f, 60}, 180, {}},
    {"RangeFromTheDesk", 2, {0, 0.93f, 33.5f}, 0, {}},
};

class AreaLighting : public ::testing::TestWithParam<std::tuple<Place, int>> {};

TEST_P(AreaLighting, IsDarkWithPoolsOfLightYetTheWayCanBeMadeOut) {
    const auto& [place, quality] = GetParam();
    auto looks = Looks::Open(place.level, quality);
    if (!looks) GTEST_SKIP() << "no window here";
    if (place.level != 0) looks->Press("Canvas/Equipment/FlashlightButton");
    const Picture pic = looks->Shoot(place, std::string(place.name) + "_q" + std::to_string(quality));
    SCOPED_TRACE(::testing::Message() << "median " << pic.Quantile(0.5f) << ", brightest half percent from "
                                      << pic.Quantile(0.995f) << ", made out " << pic.ShareAbove(kSeen));
    EXPECT_LT(pic.Quantile(0.5f), 0.15f) << "most of the view is dark";
    EXPECT_GT(pic.Quantile(0.995f), 0.18f) << "a lamp or its pool stands out";
    EXPECT_GT(pic.ShareAbove(kSeen), 0.08f) << "enough of the place shows to find the way";
}

INSTANTIATE_TEST_SUITE_P(Places, AreaLighting, ::testing::Combine(::testing::ValuesIn(kPlaces), ::testing::Values(kDefaultQuality, 0)),
                         [](const auto& p) { return std::string(std::get<0>(p.param).name) + "_q" + std::to_string(std::get<1>(p.param)); });

// The room behind each main-menu panel, where the menu camera flies for it: lit enough
// that the backdrop reads, as it does behind the menu itself.
struct Backdrop {
    const char* name;
    const char* button;  // on the main menu
};
void PrintTo(const Backdrop& b, std::ostream* os) { *os << b.name; }

class MenuBackdrop : public ::testing::TestWithParam<std::tuple<Backdrop, int>> {};

TEST_P(MenuBackdrop, ShowsEnoughOfTheRoomToRead) {
    const auto& [backdrop, quality] = GetParam();
    auto looks = Looks::Open(0, quality);
    if (!looks) GTEST_SKIP() << "no window here";
    looks->Press(backdrop.button);
    looks->Host().Seconds(3);  // the camera's flight
    const Picture pic = looks->Shoot({backdrop.name, 0, {}, 0, {}}, std::string("Backdrop_") + backdrop.name + "_q" + std::to_string(quality));
    SCOPED_TRACE(::testing::Message() << "median " << pic.Quantile(0.5f) << ", made out " << pic.ShareAbove(kSeen));
    EXPECT_GT(pic.ShareAbove(kSeen), 0.5f) << "the room behind the panel is too dark to read";
    EXPECT_GT(pic.Quantile(0.99f), 0.18f) << "no lamp or lit thing in the view";
}

const Backdrop kBackdrops[] = {
    {"Load", "Canvas/Main/Load"}, {"Settings", "Canvas/Main/Settings"}, {"Info", "Canvas/Main/Info"}};

INSTANTIATE_TEST_SUITE_P(Menu, MenuBackdrop, ::testing::Combine(::testing::ValuesIn(kBackdrops), ::testing::Values(kDefaultQuality, 0)),
                         [](const auto& p) { return std::string(std::get<0>(p.param).name) + "_q" + std::to_string(std::get<1>(p.param)); });

// What a light adds to a picture: per pixel, how much brighter `with` is than `without`.
std::vector<float> Added(const Picture& with, const Picture& without) {
    std::vector<float> d(with.lum.size());
    for (std::size_t i = 0; i < d.size(); ++i) d[i] = std::max(0.0f, with.lum[i] - without.lum[i]);
    return d;
}
float Sum(const std::vector<float>& v) {
    double s = 0;
    for (float x : v) s += x;
    return static_cast<float>(s);
}

const Place kLabWall{"LabWall", 1, {0, 0.93f, 11}, 90, {}};  // the beam falls on the lab's east wall

TEST(FlashlightBeam, FallsOnAWallAsASoftPoolThatTheBrightnessButtonsChange) {
    auto looks = Looks::Open(1, kDefaultQuality);
    if (!looks) GTEST_SKIP() << "no window here";
    const Picture off = looks->Shoot(kLabWall, "Beam_off");
    looks->Press("Canvas/Equipment/FlashlightButton");
    const Picture on = looks->Shoot(kLabWall, "Beam_on");
    const std::vector<float> beam = Added(on, off);
    const float peak = *std::max_element(beam.begin(), beam.end());
    ASSERT_GT(peak, 0.15f) << "the beam shows on the wall";
    // A hard-edged disc is all full or nothing; a soft pool fades, so much of what it
    // lights is lit only partly.
    int lit = 0, partly = 0;
    for (float v : beam)
        if (v > 0.1f * peak) {
            ++lit;
            partly += v < 0.6f * peak;
        }
    EXPECT_GT(partly, lit * 2 / 5) << lit << " pixels lit, " << partly << " of them partly";

    // Each press of the strong buttons turns the beam by a sixth of its first strength.
    looks->Press("Canvas/Equipment/PanelButton");
    for (int i = 0; i < 3; ++i) looks->Press("Canvas/Equipment/Panel/Flashlight/MuchDimmer");
    const Picture dim = looks->Shoot(kLabWall, "Beam_dimmed");
    for (int i = 0; i < 6; ++i) looks->Press("Canvas/Equipment/Panel/Flashlight/MuchBrighter");
    const Picture bright = looks->Shoot(kLabWall, "Beam_brightened");
    EXPECT_GT(Sum(Added(bright, off)), 2 * Sum(Added(dim, off))) << "three presses down, then six up";
}

TEST(FullLighting, LightsUpThePlaceWhenSwitchedOn) {
    for (const Place& place : {kPlaces[1], kPlaces[9]}) {  // the lab, the test range
        SCOPED_TRACE(place.name);
        auto looks = Looks::Open(place.level, kDefaultQuality, true);
        if (!looks) GTEST_SKIP() << "no window here";
        const Picture dark = looks->Shoot(place, std::string(place.name) + "_dark");
        looks->Press("Canvas/Hud/Lighting/LightOn");
        const Picture lit = looks->Shoot(place, std::string(place.name) + "_fully_lit");
        EXPECT_GT(lit.Mean(), 2 * dark.Mean());
        EXPECT_GT(lit.ShareAbove(0.1f), dark.ShareAbove(0.1f) + 0.2f) << "a fifth more of the view is plainly lit";
    }
}

}  // namespace
}  // namespace lt::test
