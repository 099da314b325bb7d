// The privacy consent panel: the language it starts in, agreeing (the consent, the
// language and the film) and refusing (the consent forgotten, the game quits).
#include <gtest/gtest.h>

#include <optional>

#include "consent_intro_rig.h"
#include "platform/services/app.h"
#include "presentation/menu_links.h"
#include "test_components.h"

namespace lt::test {

LT_TEST_COMPONENT(FadeInRecorder)

namespace {

TEST(Polit, StartsInTheStoredLanguageAndEnglishWithoutOne) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        const char* menu;      // the language switch's language
        const char* langvich;  // the panel's language
        const char* agree;     // the agree button's label
        const char* storedAfter;
    };
    const Case cases[] = {
        {"Russian", "RU", "RU", "RU", "Согласен", "RU"},
        {"English", "EN", "EN", "EN", "I agree", "EN"},
        {"another code keeps the level's texts", "de", "de", "de", "level 2", "de"},
        {"none stored: English, and stored", std::nullopt, "EN", "EN", "I agree", "EN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentIntroRig rig;
        rig.Start([&](Store& s) {
            if (c.stored) s.SetString(keys::kLanguage, *c.stored);
        });
        EXPECT_EQ(rig.Switch().Langvich, c.menu);
        EXPECT_EQ(rig.Consent().Langvich, c.langvich);
        EXPECT_EQ(rig.Label("Agree/Label"), c.agree);
        EXPECT_EQ(rig.game.GetStore().GetString(keys::kLanguage), c.storedAfter);
        EXPECT_TRUE(rig.game.Shown("Canvas/Policy"));
    }
}

TEST(Polit, FillsAllFourTextsInTheLanguage) {
    ConsentIntroRig rig;
    rig.Start([](Store& s) { s.SetString(keys::kLanguage, "RU"); });
    EXPECT_EQ(rig.Label("Sentence"), "Что бы продолжить, вы должны быть согласны с нашей");
    EXPECT_EQ(rig.Label("Link/Label"), "политикой конфиденциальности");
    EXPECT_EQ(rig.Label("Refuse/Label"), "Не согласен");
    rig.Consent().EN();
    EXPECT_EQ(rig.Consent().Langvich, "EN");
    EXPECT_EQ(rig.Label("Sentence"), "To continue, you must agree with our");
    EXPECT_EQ(rig.Label("Link/Label"), "privacy policy");
    EXPECT_EQ(rig.Label("Refuse/Label"), "I do not agree");
}

TEST(Polit, ThePanelShowsUnlessTheConsentIsExactlyYes) {
    struct Case { std::optional<std::string> stored; bool shown; };
    const Case cases[] = {{std::nullopt, true}, {"Yes", false}, {"yes", true}, {"Yes ", true}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? '"' + *c.stored + '"' : "absent");
        ConsentIntroRig rig;
        rig.Start([&](Store& s) {
            s.SetString(keys::kLanguage, "EN");
            if (c.stored) s.SetString(keys::kPrivacyPolicy, *c.stored);
        });
        EXPECT_EQ(rig.game.Shown("Canvas/Policy"), c.shown);
    }
}

TEST(Polit, AgreeingStoresTheConsentAndTheLanguageAndStartsTheFilmInIt) {
    ConsentIntroRig rig;
    rig.Start();  // a fresh store: English, and the film waits
    EXPECT_FALSE(rig.Intro().actFon);
    rig.Switch().SmenRu();  // the player picks Russian on the settings panel first
    rig.game.Find("Backdrop").SetActive(true);
    rig.game.Press("Canvas/Policy/Agree");

    Store& s = rig.game.GetStore();
    EXPECT_EQ(s.GetString(keys::kPrivacyPolicy), "Yes");
    EXPECT_EQ(s.GetString(keys::kLanguage), "RU");
    EXPECT_EQ(rig.Intro().Langvich, "RU");
    EXPECT_EQ(rig.Intro().str1, "Российская Федерация. ");
    EXPECT_TRUE(rig.Intro().actFon) << "the opening runs";
    EXPECT_FALSE(rig.game.Shown("Canvas/Policy"));
    EXPECT_FALSE(rig.game.Shown("Backdrop"));

    rig.game.Frames(150);
    EXPECT_EQ(rig.LogLines().front(), "Start1");
}

TEST(Polit, RefusingForgetsTheConsentAndQuits) {
    ConsentIntroRig rig;
    rig.Start([](Store& s) { s.SetString(keys::kPrivacyPolicy, "Yes"); });
    rig.Consent().Open();
    ASSERT_TRUE(rig.game.Shown("Canvas/Policy"));
    EXPECT_TRUE(rig.game.Shown("Backdrop"));
    rig.game.Press("Canvas/Policy/Refuse");
    EXPECT_FALSE(rig.game.GetStore().HasKey(keys::kPrivacyPolicy));
    EXPECT_TRUE(rig.game.GetApp().QuitRequested());
    EXPECT_TRUE(rig.game.Shown("Canvas/Policy"));
}

TEST(Polit, ThePagesOpenFromTheBuildSettings) {
    ConsentIntroRig rig;
    rig.Start();
    rig.game.Press("Canvas/Policy/Link");
    rig.game.Find("Al").AddComponent<MenuLinks>();
    MenuLinks& l = rig.game.Get<MenuLinks>("Al");
    l.NewsBlog();
    l.OtherGame();
    l.HelpGame();
    const BuildSettings& b = rig.game.GetApp().Settings();
    EXPECT_EQ(rig.game.GetApp().OpenedUrls(),
              (std::vector<std::string>{b.Get("url.privacyPolicy"), b.Get("url.newsBlog"), b.Get("url.gamesList"), b.Get("url.help")}));
    for (const std::string& url : rig.game.GetApp().OpenedUrls()) EXPECT_FALSE(url.empty());
}

}  // namespace
}  // namespace lt::test
