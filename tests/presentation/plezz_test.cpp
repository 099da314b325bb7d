// The rating prompt: a random first countdown in fixed steps, then the prompt with its
// answers rate, later and never; the countdown is stored for the next level.
#include <gtest/gtest.h>

#include "hero/death_scene.h"
#include "persistence/keys.h"
#include "platform/ui/text.h"

namespace lt {
namespace {

using test::DeathRig;
constexpr const char* kPrompt = "Canvas/Rating/Prompt";
constexpr float kOt = 100, kDov = 200;  // the bounds the test level gives

// The level gives `T` false here, so only the start-up can set it: a positive stored
// countdown goes on (and runs), a drawn one leaves `T` as the level has it.
TEST(Plezz, TheFirstCountdownIsDrawnUnlessAPositiveOneIsStored) {
    struct Case {
        const char* name;
        std::optional<float> stored;
        bool drawn;
    };
    const Case cases[] = {
        {"absent", std::nullopt, true},
        {"zero", 0.0f, true},
        {"below zero (stored while the prompt was up)", -3.5f, true},
        {"positive", 37.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathRig rig;
        if (c.stored) rig.store().SetFloat(keys::kRatingTimer, *c.stored);
        std::string level = test::kDeathLevel;
        const std::string tuned = R"("speed": 1, "ot")";
        ASSERT_NE(level.find(tuned), std::string::npos);
        level.replace(level.find(tuned), tuned.size(), R"("speed": 1, "T": false, "ot")");
        rig.Load(level);
        rig.engine().time.timeScale = 0;  // only the start runs
        rig.Run(0.05f);
        const Plezz& p = rig.prompt();
        if (c.drawn) {
            EXPECT_GE(p.Timmer, kOt);
            EXPECT_LE(p.Timmer, kDov);
        } else {
            EXPECT_EQ(p.Timmer, *c.stored);
        }
        EXPECT_EQ(p.T, !c.drawn);
    }
}

TEST(Plezz, CountsDownInFixedStepsAndStopsWhileThePromptIsUp) {
    DeathRig rig;
    rig.store().SetFloat(keys::kRatingTimer, 0.5f);
    rig.Load();
    rig.Run(0.4f);
    EXPECT_FALSE(rig.Shown(kPrompt));
    EXPECT_NEAR(rig.prompt().Timmer, 0.1f, 0.021f);
    rig.Run(0.2f);
    EXPECT_TRUE(rig.Shown(kPrompt));
    EXPECT_FALSE(rig.prompt().T);
    const float stopped = rig.prompt().Timmer;
    EXPECT_LT(stopped, 0);
    rig.Run(1);
    EXPECT_EQ(rig.prompt().Timmer, stopped);
}

TEST(Plezz, StandsStillWhileTheGameIsPaused) {
    DeathRig rig;
    rig.store().SetFloat(keys::kRatingTimer, 0.5f);
    rig.Load();
    rig.Run(0.1f);
    const float before = rig.prompt().Timmer;
    rig.engine().time.timeScale = 0;
    rig.Run(3);
    EXPECT_EQ(rig.prompt().Timmer, before);
    EXPECT_FALSE(rig.Shown(kPrompt));
}

TEST(Plezz, NeverStoredKeepsTheCountdownStill) {
    struct Case {
        std::optional<int> never;
        bool runs;
    };
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.never ? std::to_string(*c.never) : "absent");
        DeathRig rig;
        if (c.never) rig.store().SetInt(keys::kRatingNever, *c.never);
        rig.store().SetFloat(keys::kRatingTimer, 0.3f);
        rig.Load();
        rig.Run(0.5f);
        EXPECT_EQ(rig.Shown(kPrompt), c.runs);
        EXPECT_EQ(rig.prompt().Neverno, c.runs);
    }
}

// Up to the prompt, in a level with a short stored countdown.
void PromptUp(DeathRig& rig) {
    rig.store().SetFloat(keys::kRatingTimer, 0.1f);
    rig.Load();
    rig.Run(0.2f);
    ASSERT_TRUE(rig.Shown(kPrompt));
}

TEST(Plezz, LaterDrawsAFreshCountdownWithBothBoundsRaisedBy45) {
    DeathRig rig;
    PromptUp(rig);
    rig.Press(kPrompt + std::string("/Later"));
    EXPECT_FALSE(rig.Shown(kPrompt));
    EXPECT_TRUE(rig.prompt().T);
    EXPECT_EQ(rig.store().GetInt(keys::kRatingNever), 0);
    EXPECT_TRUE(rig.store().HasKey(keys::kRatingNever));
    bool aboveFirstRange = false;
    for (int i = 0; i < 200; ++i) {
        rig.prompt().Pothe();
        const float t = rig.prompt().Timmer;
        ASSERT_GE(t, kOt + 45);
        ASSERT_LE(t, kDov + 45);
        aboveFirstRange |= t > kDov;
    }
    EXPECT_TRUE(aboveFirstRange);

    const float left = rig.prompt().Timmer;
    rig.Run(1);
    EXPECT_NEAR(rig.prompt().Timmer, left - 1, 0.03f) << "the countdown runs again";
}

TEST(Plezz, NeverAndRatingEndTheQuestionForGood) {
    for (const char* answer : {"Never", "Rate"}) {
        SCOPED_TRACE(answer);
        DeathRig rig;
        PromptUp(rig);
        rig.Press(kPrompt + std::string("/") + answer);
        EXPECT_FALSE(rig.Shown(kPrompt));
        EXPECT_EQ(rig.store().GetInt(keys::kRatingNever), 1);
        const std::vector<std::string>& opened = rig.engine().app.OpenedUrls();
        const std::string store = rig.engine().app.Settings().Get("url.storePage");
        ASSERT_FALSE(store.empty());
        if (std::string(answer) == "Rate") EXPECT_EQ(opened, std::vector<std::string>{store});
        else EXPECT_TRUE(opened.empty());
        rig.Run(2);
        EXPECT_FALSE(rig.Shown(kPrompt));

        // The next level start never counts.
        rig.store().SetFloat(keys::kRatingTimer, 0.1f);
        rig.Load();
        rig.Run(0.5f);
        EXPECT_FALSE(rig.Shown(kPrompt));
    }
}

TEST(Plezz, SavaStoresTheCountdown) {
    DeathRig rig;
    rig.store().SetFloat(keys::kRatingTimer, 50);
    rig.Load();
    rig.Run(1);
    rig.prompt().Sava();
    EXPECT_EQ(rig.store().GetFloat(keys::kRatingTimer), rig.prompt().Timmer);
    EXPECT_NEAR(rig.store().GetFloat(keys::kRatingTimer), 49, 0.03f);
}

TEST(Plezz, TextsFollowTheStoredLanguage) {
    struct Case {
        const char* language;
        const char* question;
        const char* rate;
        const char* later;
        const char* never;
    };
    const Case cases[] = {
        {"RU", "Понравилось приложение?\nПомогите его развитию отзывом\nна Google Play", "оценить", "позже", "никогда"},
        {"EN", "Like the app?\nHelp the development.\nLeave feedback on Google Play", "estimate", "later", "never"},
        {"DE", "?", "", "", ""},  // any other language keeps the level's texts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        DeathRig rig;
        rig.store().SetString(keys::kLanguage, c.language);
        rig.Load();
        rig.Run(0.05f);
        auto text = [&](const std::string& path) { return rig.Find(std::string(kPrompt) + path).GetComponent<Text>()->text; };
        EXPECT_EQ(rig.prompt().Langvich, c.language);
        EXPECT_EQ(text("/Question"), c.question);
        EXPECT_EQ(text("/Rate/Text"), c.rate);
        EXPECT_EQ(text("/Later/Text"), c.later);
        EXPECT_EQ(text("/Never/Text"), c.never);
    }
}

}  // namespace
}  // namespace lt
