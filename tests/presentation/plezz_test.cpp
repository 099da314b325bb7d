// The rating prompt: a random first countdown in fixed steps, then the prompt with its
// answers rate, later and never; the countdown is stored for the next level.
#include <gtest/gtest.h>

#include "hero/death_scene.h"
#include "persistence/keys.h"
#include "platform/ui/text.h"

namespace lt {
namespace {

using test::LevelHost;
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
        LevelHost rig;
        if (c.stored) rig.GetStore().SetFloat(keys::kRatingTimer, *c.stored);
        std::string level = test::kDeathLevel;
        const std::string tuned = R"("speed": 1, "ot")";
        ASSERT_NE(level.find(tuned), std::string::npos);
        level.replace(level.find(tuned), tuned.size(), R"("speed": 1, "T": false, "ot")");
        LoadDeathLevel(rig, level);
        rig.GetEngine().time.timeScale = 0;  // only the start runs
        rig.Seconds(0.05f);
        const Plezz& p = RatingPrompt(rig);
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
    LevelHost rig;
    rig.GetStore().SetFloat(keys::kRatingTimer, 0.5f);
    LoadDeathLevel(rig);
    rig.Seconds(0.4f);
    EXPECT_FALSE(rig.ActiveSelf(kPrompt));
    EXPECT_NEAR(RatingPrompt(rig).Timmer, 0.1f, 0.021f);
    rig.Seconds(0.2f);
    EXPECT_TRUE(rig.ActiveSelf(kPrompt));
    EXPECT_FALSE(RatingPrompt(rig).T);
    const float stopped = RatingPrompt(rig).Timmer;
    EXPECT_LT(stopped, 0);
    rig.Seconds(1);
    EXPECT_EQ(RatingPrompt(rig).Timmer, stopped);
}

TEST(Plezz, StandsStillWhileTheGameIsPaused) {
    LevelHost rig;
    rig.GetStore().SetFloat(keys::kRatingTimer, 0.5f);
    LoadDeathLevel(rig);
    rig.Seconds(0.1f);
    const float before = RatingPrompt(rig).Timmer;
    rig.GetEngine().time.timeScale = 0;
    rig.Seconds(3);
    EXPECT_EQ(RatingPrompt(rig).Timmer, before);
    EXPECT_FALSE(rig.ActiveSelf(kPrompt));
}

TEST(Plezz, NeverStoredKeepsTheCountdownStill) {
    struct Case {
        std::optional<int> never;
        bool runs;
    };
    const Case cases[] = {{std::nullopt, true}, {0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.never ? std::to_string(*c.never) : "absent");
        LevelHost rig;
        if (c.never) rig.GetStore().SetInt(keys::kRatingNever, *c.never);
        rig.GetStore().SetFloat(keys::kRatingTimer, 0.3f);
        LoadDeathLevel(rig);
        rig.Seconds(0.5f);
        EXPECT_EQ(rig.ActiveSelf(kPrompt), c.runs);
        EXPECT_EQ(RatingPrompt(rig).Neverno, c.runs);
    }
}

// Up to the prompt, in a level with a short stored countdown.
void PromptUp(LevelHost& rig) {
    rig.GetStore().SetFloat(keys::kRatingTimer, 0.1f);
    LoadDeathLevel(rig);
    rig.Seconds(0.2f);
    ASSERT_TRUE(rig.ActiveSelf(kPrompt));
}

TEST(Plezz, LaterDrawsAFreshCountdownWithBothBoundsRaisedBy45) {
    LevelHost rig;
    PromptUp(rig);
    rig.Press(kPrompt + std::string("/Later"));
    EXPECT_FALSE(rig.ActiveSelf(kPrompt));
    EXPECT_TRUE(RatingPrompt(rig).T);
    EXPECT_EQ(rig.GetStore().GetInt(keys::kRatingNever), 0);
    EXPECT_TRUE(rig.GetStore().HasKey(keys::kRatingNever));
    bool aboveFirstRange = false;
    for (int i = 0; i < 200; ++i) {
        RatingPrompt(rig).Pothe();
        const float t = RatingPrompt(rig).Timmer;
        ASSERT_GE(t, kOt + 45);
        ASSERT_LE(t, kDov + 45);
        aboveFirstRange |= t > kDov;
    }
    EXPECT_TRUE(aboveFirstRange);

    const float left = RatingPrompt(rig).Timmer;
    rig.Seconds(1);
    EXPECT_NEAR(RatingPrompt(rig).Timmer, left - 1, 0.03f) << "the countdown runs again";
}

TEST(Plezz, NeverAndRatingEndTheQuestionForGood) {
    for (const char* answer : {"Never", "Rate"}) {
        SCOPED_TRACE(answer);
        LevelHost rig;
        PromptUp(rig);
        rig.Press(kPrompt + std::string("/") + answer);
        EXPECT_FALSE(rig.ActiveSelf(kPrompt));
        EXPECT_EQ(rig.GetStore().GetInt(keys::kRatingNever), 1);
        const std::vector<std::string>& opened = rig.GetEngine().app.OpenedUrls();
        const std::string store = rig.GetEngine().app.Settings().Get("url.storePage");
        ASSERT_FALSE(store.empty());
        if (std::string(answer) == "Rate") EXPECT_EQ(opened, std::vector<std::string>{store});
        else EXPECT_TRUE(opened.empty());
        rig.Seconds(2);
        EXPECT_FALSE(rig.ActiveSelf(kPrompt));

        // The next level start never counts.
        rig.GetStore().SetFloat(keys::kRatingTimer, 0.1f);
        LoadDeathLevel(rig);
        rig.Seconds(0.5f);
        EXPECT_FALSE(rig.ActiveSelf(kPrompt));
    }
}

TEST(Plezz, SavaStoresTheCountdown) {
    LevelHost rig;
    rig.GetStore().SetFloat(keys::kRatingTimer, 50);
    LoadDeathLevel(rig);
    rig.Seconds(1);
    RatingPrompt(rig).Sava();
    EXPECT_EQ(rig.GetStore().GetFloat(keys::kRatingTimer), RatingPrompt(rig).Timmer);
    EXPECT_NEAR(rig.GetStore().GetFloat(keys::kRatingTimer), 49, 0.03f);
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
        LevelHost rig;
        rig.GetStore().SetString(keys::kLanguage, c.language);
        LoadDeathLevel(rig);
        rig.Seconds(0.05f);
        auto text = [&](const std::string& path) { return rig.Find(std::string(kPrompt) + path).GetComponent<Text>()->text; };
        EXPECT_EQ(RatingPrompt(rig).Langvich, c.language);
        EXPECT_EQ(text("/Question"), c.question);
        EXPECT_EQ(text("/Rate/Text"), c.rate);
        EXPECT_EQ(text("/Later/Text"), c.later);
        EXPECT_EQ(text("/Never/Text"), c.never);
    }
}

}  // namespace
}  // namespace lt
