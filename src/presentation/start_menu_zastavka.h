#pragma once
// The intro film of the main menu: the camera flies over the map in three legs, a marker
// glides onto the city mark and grows, six place lines type themselves out with
// typewriter sounds and fade away, the picture fades to white and back at a second place,
// and a fade to black hands over to the new main menu. Nothing of it is stored.
//
// The opening waits for `Язык()` (the stored language at start, or the consent panel's
// "I agree"), and the second place's stage starts clear, so the film plays in order. When
// the player had already agreed before this start the film has been seen at least once:
// a tap then skips to the hand-over. A second `Язык()` in the same start only reloads the
// lines.
#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/loop/sequence.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/hooks.h"

namespace lt {

class StartMenuZastavka : public Component {
public:
    LT_COMPONENT_TYPE(StartMenuZastavka)

    static constexpr int kLines = 6;
    static constexpr float kSpeedLeg2Russian = 4.7f, kSpeedLeg2English = 3.6f;

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    // ---- Operations ----
    void Язык();              // loads the lines in `Langvich` and starts the opening
    void RandMusKeyBKey();    // a key sound, never the last one again
    void RandMusKeyBEnter();  // an enter sound, never the last one again
    void Skip();              // straight to the hand-over (a tap, once the film was seen)

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("mg", mg);
        v("camm", camm);
        v("al", al);
        v("fon", fon);
        v("speedFon", speedFon);
        v("alphaFon", alphaFon);
        v("actF", actF);
        v("actFon", actFon);
        v("actFonLintara", actFonLintara);
        v("actFwinteFhone", actFwinteFhone);
        v("actBlackFhone", actBlackFhone);
        v("colorFon", colorFon);
        v("whiteFon", whiteFon);
        v("blackFon", blackFon);
        v("zaderzkaStart", zaderzkaStart);
        v("rot0", rot0);
        v("text1", text1);
        v("text2", text2);
        v("text3", text3);
        v("text4", text4);
        v("text5", text5);
        v("text6", text6);
        v("tex", tex);
        v("Time", Time);
        v("fert", fert);
        v("nomBukv", nomBukv);
        v("nowBukv", nowBukv);
        v("str1", str1);
        v("str2", str2);
        v("str3", str3);
        v("str4", str4);
        v("str5", str5);
        v("str6", str6);
        v("colorsText", colorsText);
        v("alphas", alphas);
        v("speedsAlpha", speedsAlpha);
        v("colorsSet", colorsSet);
        v("Langvich", Langvich);
        v("pointSibirFly", pointSibirFly);
        v("pointSibir", pointSibir);
        v("pointMetka", pointMetka);
        v("pointMetkaLintara", pointMetkaLintara);
        v("pointAkadem", pointAkadem);
        v("pointFond", pointFond);
        v("StSib", StSib);
        v("MetLintara", MetLintara);
        v("StAckad", StAckad);
        v("speedCam", speedCam);
        v("speedCam2", speedCam2);
        v("speedCam3", speedCam3);
        v("speedMetka", speedMetka);
        v("DistVozv", DistVozv);
        v("metka", metka);
        v("cam", cam);
        v("actFerstCam", actFerstCam);
        v("actSecondCam", actSecondCam);
        v("actFerstMet", actFerstMet);
        v("actThreCam", actThreCam);
        v("enters", enters);
        v("keybor", keybor);
        v("aus", aus);
        v("rL", rL);
        v("rLE", rLE);
        v("ch", ch);
    }
    Link<MenuFadeInBase> mg;       // the new main menu, told to fade in at the end
    Link<GameObject> camm;         // the film's camera object, hidden at the end
    Link<GameObject> al;           // hidden at the end
    Link<Image> fon;               // the full-screen cover of every fade
    float speedFon = 255;          // alpha units (0..255) per second
    float alphaFon = 255;
    bool actF = false;             // the fade to white has been started
    bool actFon = false;           // the opening: waits for Язык()
    bool actFonLintara = false;    // the second place: starts clear, so the film plays in order
    bool actFwinteFhone = false;
    bool actBlackFhone = false;
    Color colorFon{0, 0, 0, 1};
    Color whiteFon{1, 1, 1, 1};
    Color blackFon{0, 0, 0, 1};
    float zaderzkaStart = 1;
    float rot0 = 0;                // what is left of the current leg, per cent
    Link<Text> text1, text2, text3, text4, text5, text6;
    std::vector<std::string> tex = std::vector<std::string>(kLines);
    float Time = 0.08f;            // seconds between two typed characters
    std::vector<bool> fert = std::vector<bool>(kLines, true);
    std::vector<int> nomBukv = std::vector<int>(kLines, 0);
    std::vector<int> nowBukv = std::vector<int>(kLines, 0);
    std::string str1 = "Russian Federation. ", str2 = "The Capital of Siberia. ", str3 = "Lintara. ",
                str4 = "Scientific Capital of Russia. ", str5 = "Akademgorodok. ", str6 = "Halden Foundation. ";
    std::vector<bool> colorsText = std::vector<bool>(kLines, false);
    std::vector<float> alphas = std::vector<float>(kLines, 255);
    float speedsAlpha = 255;
    std::vector<Color> colorsSet = std::vector<Color>(kLines);
    std::string Langvich;
    Link<GameObject> pointSibirFly, pointSibir, pointMetka, pointMetkaLintara, pointAkadem, pointFond;
    float StSib = 0, MetLintara = 0, StAckad = 0;
    float speedCam = 1, speedCam2 = 0, speedCam3 = 1, speedMetka = 1;
    float DistVozv = 0.001f;
    Link<GameObject> metka;
    Link<GameObject> cam;
    bool actFerstCam = false, actSecondCam = false, actFerstMet = false, actThreCam = false;
    std::vector<std::string> enters;  // 3 clips
    std::vector<std::string> keybor;  // 6 clips
    Link<AudioSource> aus;
    int rL = 0, rLE = 0;
    std::string ch = " ";          // typing this character plays an enter sound

    // Whether a tap skips the film in this start (the consent was given before it).
    bool skippable = false;
    bool over = false;             // the hand-over has happened

private:
    bool started_ = false;  // Язык() has run
    Sequence TypeLine(int k);
    void StartLine(int k) { StartSequence(TypeLine(k)); }
    const std::string& Line(int k) const;
    Text& LineText(int k);
    void Cover(Color& colour);
    void HandOver();
};

}  // namespace lt
