// Level 2 as a player's window shows it, from a new game in level 2: the walk from the
// arrival room to the launch desk, the flying object over the yard, then the big rocket's
// flight and its blast, seen from the desk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "persistence/keys.h"
#include "platform/app/script.h"
#include "platform/render/camera.h"
#include "world/nlo.h"
#include "world/racet_reaekt.h"
#include "world/window_shot.h"

namespace lt::test::world {
namespace {

// The walk of tests/world/scripts/level2_and_back.script, timed from level 2's first frame,
// after the note on the screen is read: along the east wall, back past the crate, north
// through the door and up the corridor into the yard, to the launch desk.
constexpr const char* kToTheDesk = R"(
0.2  press "Overlay/Info/Ok"
0.3  stick left 0.8333 0
1.8  stick left 0 0.8333
3.2  stick left 0 0
4.9  stick left 0 -0.8333
5.9  stick left -0.8333 0.8333
8.4  stick left 0.8333 0.8333
10.9 stick left 0 0.8333
17.9 stick left 0 0
)";

bool Warm(int r, int, int b) { return r > 120 && r > b + 40; }

// The picture around a point of the level, as the hero's camera shows it; empty when the
// point is behind him or outside the picture.
Area Around(LevelHost& host, Vec3 world, int half) {
    const Camera& camera = host.Get<Camera>("Player/Camera");
    const Vec3 p = camera.WorldToScreenPoint(world);
    const int x = static_cast<int>(p.x), y = 720 - static_cast<int>(p.y);  // rows from the top
    if (p.z <= 0 || x < half || x >= 1280 - half || y < half || y >= 720 - half) return {0, 0, 0, 0};
    return {x - half, y - half, x + half, y + half};
}

TEST(Level2Window, TheFlyingObjectOverTheYardAndTheBlastSeenFromTheLaunchDesk) {
    auto host = WindowHost();
    if (!host) GTEST_SKIP() << "no window here";
    host->GetStore().SetString(keys::kLanguage, "EN");
    host->GetStore().SetString(keys::kSlotRequest, keys::kNewGameRequest);
    host->GetHost().SetScript(ParseScript(kToTheDesk, "to the desk"));
    host->Load(2);
    Blindfold blind;
    auto run = [&](auto done, double seconds, float dt) {
        return host->RunUntil(
            [&] {
                blind.Apply(*host);
                return done();
            },
            seconds, dt);
    };

    // At the desk, the flying object out over the yard and in sight.
    ASSERT_TRUE(run([&] { return host->Elapsed() >= 18.2; }, 25, 1.0f / 60)) << "never reached the desk";
    ASSERT_TRUE(host->Shown("Range/Ufo")) << "the flying object never came out";
    ASSERT_TRUE(host->Shown("Overlay/LaunchControls")) << "not at the desk";
    blind.Remove(*host);
    const Area ufoArea = Around(*host, host->Find("Range/Ufo").transform.Position(), 50);
    const Bitmap yard = Shoot(*host, "level2_yard");
    ASSERT_FALSE(yard.Empty());
    ASSERT_GT(ufoArea.x1, 0) << "the flying object is out of the picture";
    // Its glowing dome and rim and its grey hull stand out of the dark over the yard, beside
    // which the sky is black.
    const Area besideUfo{ufoArea.x0 + 150, ufoArea.y0, ufoArea.x1 + 150, ufoArea.y1};
    auto seen = [](int r, int g, int b) { return r + g + b > 120; };
    EXPECT_GT(Share(yard, ufoArea, [](int r, int g, int b) { return g > 150 && g > r + 20 && g > b + 20; }), 0.03)
        << "no green glow at the flying object";
    EXPECT_GT(Share(yard, ufoArea, seen), 0.15) << "the flying object is too small or too dark to see";
    EXPECT_LT(Share(yard, besideUfo, seen), 0.02);
    // The stand under the glowing thing by the desk reads as lit metal, not a black column.
    const Vec3 stand = host->Find("Range/VzzStand").transform.Position();
    const Area standArea = Around(*host, stand + Vec3{0, 0.3f, 0}, 8);
    ASSERT_GT(standArea.x1, 0) << "the stand is out of the picture";
    EXPECT_GT(Share(yard, standArea, [](int r, int g, int b) { return r + g + b > 60; }), 0.8) << "the stand is black";

    // The launch, the flight, and the blast at its end.
    host->Press("Overlay/LaunchControls/Pusk");
    const RacetReaekt& flight = host->Get<RacetReaekt>("Range/Flight");
    const Vec3 blastAt = host->Find("Blast").transform.Position();
    // Nobody looks during the flight: long frames, the same fixed steps.
    ASSERT_TRUE(run([&] { return flight.tm > 0.985f; }, 40, 0.1f)) << "the rocket never flew";
    blind.Remove(*host);
    const Area blastArea = Around(*host, blastAt, 110);
    const Bitmap before = Shoot(*host, "level2_before_blast");
    ASSERT_TRUE(run([&] { return !flight.d; }, 2, 1.0f / 60));
    run([] { return false; }, 0.3, 1.0f / 60);  // the fire ball swells
    blind.Remove(*host);
    const Bitmap blast = Shoot(*host, "level2_blast");
    ASSERT_FALSE(blast.Empty());
    ASSERT_GT(blastArea.x1, 0) << "the blast is out of the picture";
    EXPECT_FALSE(host->Shown("Canvas/DeathScreen")) << "the hero lived to see it";

    // A great warm fire ball where the night sky was, and its flash lights the yard.
    const double warmBefore = Share(before, blastArea, Warm), warmAfter = Share(blast, blastArea, Warm);
    EXPECT_GT(warmAfter, 0.5) << "before " << warmBefore;
    EXPECT_LT(warmBefore, 0.05);
    const Mean litBefore = MeanColour(before, Whole(before)), litAfter = MeanColour(blast, Whole(blast));
    EXPECT_GT(litAfter.r, litBefore.r + 20) << litBefore.r << " -> " << litAfter.r;
}

}  // namespace
}  // namespace lt::test::world
