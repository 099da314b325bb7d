// The fall-out guard: below −12 the hero is put back at the return point, not before.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "hero/vozvrat.h"

namespace lt {
namespace {

TEST(Vozvrat, ReturnsTheHeroOnlyOnceHeIsBelowTheBottom) {
    struct Case {
        float height;
        bool returned;
    };
    // The limit is strict: a hero at exactly -12 stays where he is, while one at -12.5 is
    // returned. The case at -400 shows that a long fall is caught as well.
    const Case cases[] = {{-12.0f, false}, {-11.0f, false}, {-12.5f, true}, {-400.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        auto e = test::MakeEngine();
        test::LoadJson(*e, R"({"objects": [{"name": "Hero", "components": [{"type": "Vozvrat"}]}]})");
        GameObject& hero = *e->GetScene().Find("Hero");
        const Vec3 at{3, c.height, -2};
        hero.transform.SetPosition(at);
        e->Frame(1.0f / 60);
        // The level text gives no return point here, so the component's default is expected. It
        // replaces x and z too, not just the height; otherwise the hero keeps his exact position.
        const Vec3 expected = c.returned ? Vec3{-0.4f, 0.93f, 10.77f} : at;
        EXPECT_EQ(hero.transform.Position(), expected);
    }
}

TEST(Vozvrat, TheReturnPointComesFromTheLevelAndTheGuardCanBeSwitchedOff) {
    auto e = test::MakeEngine();
    test::LoadJson(*e, R"({"objects": [{"name": "Hero", "position": [0, -20, 0],
        "components": [{"type": "Vozvrat", "v3": [1, 2, 3]}]}]})");
    GameObject& hero = *e->GetScene().Find("Hero");
    e->Frame(1.0f / 60);
    EXPECT_EQ(hero.transform.Position(), (Vec3{1, 2, 3}));

    // With the component disabled, the same height of -20 that caused a return above must leave
    // the hero alone.
    hero.GetComponent<Vozvrat>()->enabled = false;  // noclip was used
    hero.transform.SetPosition({0, -20, 0});
    e->Frame(1.0f / 60);
    EXPECT_EQ(hero.transform.Position(), (Vec3{0, -20, 0}));
}

}  // namespace
}  // namespace lt
