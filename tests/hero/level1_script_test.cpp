// Level 1 played by a script through the whole game: the hero walks to the crowbar, picks
// it up by pointing, takes it in hand and drops down the stairwell onto the landing below.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

#include "hero/docher_invent.h"
#include "support/level_host.h"
#include "platform/math/numbers.h"

namespace lt::test {
namespace {

const nlohmann::json* ObjectAt(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

const nlohmann::json* FieldsOf(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : object["components"])
        if (c["type"] == type) return &c["fields"];
    return nullptr;
}

TEST(Level1Script, TheCrowbarIsTakenInHandAndTheDropHurts) {
    LevelHost host;
    host.Load(1);
    host.Script("tests/hero/scripts/level1_crowbar_drop.txt");
    host.RunTo(15);

    // The landing's log line carries the damage.
    std::optional<float> damage;
    for (const std::string& line : host.GetEngine().log.Lines())
        if (line.rfind("Bbb -", 0) == 0) {
            ASSERT_FALSE(damage) << "one hard landing only";
            damage = ParseFloat(line.substr(5));
        }
    ASSERT_TRUE(damage) << "no hard landing was logged";
    EXPECT_GT(*damage, 33.0f);

    const nlohmann::json dump = host.Dump();

    const nlohmann::json* hero = ObjectAt(dump, "Player");
    ASSERT_TRUE(hero);
    EXPECT_LT((*hero)["position"][1].get<float>(), -1.0f) << "downstairs";
    const nlohmann::json* state = FieldsOf(*hero, "DocherInvent");
    ASSERT_TRUE(state);
    EXPECT_NEAR((*state)["Heps"].get<float>(), 100 - *damage, 1e-3f);
    EXPECT_EQ((*state)["cot"], 1);
    EXPECT_EQ((*state)["viborItem"], 2);

    // The crowbar is in the hand and shown; the other items still lie where they were.
    const nlohmann::json* crowbar = ObjectAt(dump, "Player/Camera/Arm/Lom");
    ASSERT_TRUE(crowbar);
    EXPECT_EQ((*crowbar)["layer"], 11);
    EXPECT_EQ((*crowbar)["activeSelf"], true);
    for (const char* item : {"Items/Fonar", "Items/Vodka", "Items/skotch"}) {
        const nlohmann::json* o = ObjectAt(dump, item);
        ASSERT_TRUE(o) << item;
        EXPECT_EQ((*o)["layer"], 10) << item;
    }
}

// One fall is charged once: after the landing the hero walks east off the landing floor
// into the next room and back onto it, and nothing more is taken.
TEST(Level1Script, OneFallIsChargedOnceAfterWalkingOffTheLandingAndBack) {
    LevelHost host;
    host.Load(1);
    host.Script("tests/hero/scripts/level1_land_out_and_in.txt");
    auto landings = [&] {
        std::vector<float> damage;
        for (const std::string& line : host.GetEngine().log.Lines())
            if (line.rfind("Bbb -", 0) == 0) damage.push_back(*ParseFloat(line.substr(5)));
        return damage;
    };
    GameObject& hero = *host.GetEngine().GetScene().Find("Player");
    const DocherInvent& state = *hero.GetComponent<DocherInvent>();

    host.RunTo(14.4);
    ASSERT_EQ(landings().size(), 1u) << "the drop lands hard";
    const float afterLanding = state.Heps;
    EXPECT_NEAR(afterLanding, 100 - landings()[0], 1e-3f);

    host.RunTo(18.2);
    EXPECT_GT(hero.transform.Position().x, 5.2f) << "off the landing floor, in the next room";
    host.RunTo(21.5);
    EXPECT_LT(hero.transform.Position().x, 4.5f) << "back on the landing floor";
    EXPECT_LT(hero.transform.Position().y, -1.0f) << "downstairs";

    EXPECT_EQ(landings().size(), 1u) << "the same fall was charged again";
    EXPECT_FLOAT_EQ(state.Heps, afterLanding);
}

// Noclip and the full lighting are rewards: with a fresh store no control the player can
// reach at the start of level 1 flies or lights the level.
TEST(Level1Script, NoclipAndLightingAreNotOfferedForFree) {
    LevelHost host;
    host.Load(1);
    host.RunTo(2);

    const nlohmann::json dump = host.Dump();

    int rewards = 0;
    for (const auto& button : dump["buttons"]) {
        for (const auto& call : button["calls"]) {
            const std::string op = call["operation"];
            if (op != "NoclipeOn" && op != "LightNoclipeOn") continue;
            ++rewards;
            // The button, or the panel that opens it, must be hidden.
            const std::string at = button["path"];
            const nlohmann::json* o = ObjectAt(dump, at);
            ASSERT_TRUE(o) << at;
            EXPECT_FALSE((*o)["activeInHierarchy"].get<bool>()) << at << " calls " << op;
        }
    }
    EXPECT_GT(rewards, 0) << "the level has the noclip and lighting controls";
    // The admin panel holds both toggles; its opener is not on the screen either.
    for (const auto& button : dump["buttons"])
        for (const auto& call : button["calls"])
            if (call["operation"] == "AdminOn") {
                const nlohmann::json* o = ObjectAt(dump, button["path"]);
                ASSERT_TRUE(o);
                EXPECT_FALSE((*o)["activeInHierarchy"].get<bool>()) << button["path"];
            }
}

}  // namespace
}  // namespace lt::test
