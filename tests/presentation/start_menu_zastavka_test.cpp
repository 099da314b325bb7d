// The intro film on a headless run: its stages in order, the typed lines, the sounds and
// the hand-over to the new main menu.
#include <gtest/gtest.h>

#include "consent_intro_rig.h"
#include "platform/ui/image.h"

namespace lt::test {
namespace {

float Gap(GameObject& a, GameObject& b) { return Distance(a.transform.Position(), b.transform.Position()); }

TEST(StartMenuZastavka, ThePlacesFollowInOrderAndTheMenuIsToldAtBlack) {
    ConsentIntroRig rig;
    rig.Start([](Store& s) {
        s.SetString(keys::kLanguage, "EN");
        s.SetString(keys::kPrivacyPolicy, "Yes");
    });
    StartMenuZastavka& film = rig.Intro();
    GameObject& cam = rig.game.Find("Film/Camera");
    bool whiteStartedLate = false, pinnedAtSecondPlace = true, sawSecondPlace = false;
    float leg1End = -1;
    for (int frame = 0; frame < 60 * 40 && rig.Menu().told == 0; ++frame) {
        const bool fadingWhite = film.actFwinteFhone;
        const bool leg1 = film.actFerstCam;
        rig.game.Frames();
        if (!fadingWhite && film.actFwinteFhone) whiteStartedLate = film.rot0 <= 20 + 1e-3f;
        if (leg1 && !film.actFerstCam) leg1End = Gap(cam, rig.game.Find("Map/SibirFly"));
        if (film.actFonLintara) {
            sawSecondPlace = true;
            pinnedAtSecondPlace &= Gap(cam, rig.game.Find("Map/Akadem")) < 1e-4f;
        }
    }
    ASSERT_EQ(rig.Menu().told, 1);
    EXPECT_EQ(rig.LogLines(), (std::vector<std::string>{"Start1", "End1", "Start2", "Start3", "End2", "Start4", "End3",
                                                        "End4", "Start5", "Start6", "End5", "End6"}));
    EXPECT_GE(leg1End, 0) << "leg 1 arrived";
    EXPECT_LT(leg1End, 0.2f) << "leg 2 starts where leg 1 ended";
    EXPECT_TRUE(whiteStartedLate) << "the white starts with a fifth of leg 2 left";
    EXPECT_TRUE(sawSecondPlace);
    EXPECT_TRUE(pinnedAtSecondPlace);
    EXPECT_LT(Gap(cam, rig.game.Find("Map/Fond")), 0.001f + 1e-4f) << "leg 3 arrived";
    EXPECT_NEAR(Gap(rig.game.Find("Map/Marker"), rig.game.Find("Map/MetkaLintara")), 0, 0.001f + 1e-4f);
    EXPECT_NEAR(rig.game.Find("Map/Marker").transform.LocalScale().x, 3, 0.01f) << "the marker grew to the city mark's scale";

    EXPECT_EQ(film.alphaFon, 255);
    EXPECT_EQ(rig.game.Get<Image>("Canvas/Cover").color, (Color{0, 0, 0, 1}));
    EXPECT_FALSE(rig.game.Find("Film").ActiveSelf());
    EXPECT_FALSE(rig.game.Find("Al").ActiveSelf());
    EXPECT_EQ(rig.game.Get<Text>("Canvas/Line4").text, "Scientific Capital of Russia. ");
    EXPECT_EQ(rig.game.Get<Text>("Canvas/Line6").text, "Halden Foundation. ");
    rig.game.Frames(60);
    EXPECT_EQ(rig.game.Get<Text>("Canvas/Line6").color.a, 0) << "every line faded away";
}

TEST(StartMenuZastavka, LinesAreCountedInCharacters) {
    struct Case { const char* lang; std::vector<int> lengths; float leg2; };
    const Case cases[] = {
        {"RU", {22, 16, 9, 24, 15, 13}, 4.7f},
        {"EN", {20, 24, 9, 30, 15, 19}, 3.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        ConsentIntroRig rig;
        rig.Start([&](Store& s) { s.SetString(keys::kLanguage, c.lang); });
        EXPECT_EQ(rig.Intro().nomBukv, c.lengths);
        EXPECT_EQ(rig.Intro().speedCam2, c.leg2);
    }
}

TEST(StartMenuZastavka, ALineTypesOneCharacterAfterEveryPause) {
    ConsentIntroRig rig;
    rig.Start([](Store& s) { s.SetString(keys::kLanguage, "RU"); });
    const StartMenuZastavka& film = rig.Intro();
    while (film.actFon) rig.game.Frames();
    EXPECT_EQ(film.nowBukv[0], 0) << "line 1 waits a second first";
    rig.game.Frames(60);
    EXPECT_EQ(rig.game.Get<Text>("Canvas/Line1").text, "Р");
    rig.game.Frames(3);  // 0.02 s and one more frame
    EXPECT_EQ(rig.game.Get<Text>("Canvas/Line1").text, "Ро");
}

TEST(StartMenuZastavka, TypingSoundsNeverRepeatTheLastClipAndTheFirstIsNeverClipZero) {
    ConsentIntroRig rig;
    rig.Start();
    StartMenuZastavka& film = rig.Intro();
    for (int i = 0; i < 100; ++i) {
        film.rL = film.rLE = 0;  // as at the start
        film.RandMusKeyBKey();
        film.RandMusKeyBEnter();
        ASSERT_NE(film.rL, 0);
        ASSERT_NE(film.rLE, 0);
        ASSERT_LT(film.rL, 6);
        ASSERT_LT(film.rLE, 3);
        const int key = film.rL, enter = film.rLE;
        film.RandMusKeyBKey();
        film.RandMusKeyBEnter();
        ASSERT_NE(film.rL, key);
        ASSERT_NE(film.rLE, enter);
    }
}

TEST(StartMenuZastavka, ATapSkipsTheFilmOnlyOnceTheConsentWasGivenBefore) {
    for (bool agreedBefore : {false, true}) {
        SCOPED_TRACE(agreedBefore ? "agreed at an earlier start" : "agreeing now");
        ConsentIntroRig rig;
        rig.Start([&](Store& s) {
            s.SetString(keys::kLanguage, "EN");
            if (agreedBefore) s.SetString(keys::kPrivacyPolicy, "Yes");
        });
        if (!agreedBefore) rig.game.Press("Canvas/Policy/Agree");
        rig.game.Frames(120);
        rig.game.GetEngine().services.input->pointerPressed = true;
        rig.game.GetHost();
        rig.Intro().OnUpdate();
        EXPECT_EQ(rig.Menu().told, agreedBefore ? 1 : 0);
        EXPECT_EQ(rig.Intro().over, agreedBefore);
    }
}

}  // namespace
}  // namespace lt::test
