#include "presentation/start_menu_zastavka.h"

#include <algorithm>
#include <cmath>

#include "persistence/keys.h"
#include "platform/loop/input.h"
#include "platform/loop/log.h"
#include "platform/loop/random.h"
#include "platform/loop/time.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/utf8.h"
#include "texts/language.h"

namespace lt {

namespace {
constexpr const char* kRussian[] = {"Российская Федерация. ", "Столица Сибири. ", "Линтара. ",
                                    "Научная Столица России. ", "Академгородок. ", "Фонд Halden. "};
constexpr const char* kEnglish[] = {"Russian Federation. ", "The Capital of Siberia. ", "Lintara. ",
                                    "Scientific Capital of Russia. ", "Akademgorodok. ", "Halden Foundation. "};
constexpr float kFull = 254, kClear = 1;  // a fade stops here and jumps to 255 or 0

// Alpha is cut to a whole step before scaling: 127.9 becomes 127, then 127 / 255, about 0.498.
Color WithAlpha(Color c, float alpha255) { return {c.r, c.g, c.b, std::floor(alpha255) / 255.0f}; }

// A draw from 0 up to `count` (excluded) other than `last`.
int Another(Random& random, int count, int last) {
    // With a single entry the draw could only be 0, and the loop below would never end when last
    // is 0.
    if (count < 2) return 0;
    int r;
    do r = random.Range(0, count);
    while (r == last);
    return r;
}

float Between(const Link<GameObject>& a, const Link<GameObject>& b) {
    return Distance(a->transform.Position(), b->transform.Position());
}
}  // namespace

void StartMenuZastavka::Operations(OperationList& ops) {
    ops("Язык", [this] { Язык(); });
    ops("RandMusKeyBKey", [this] { RandMusKeyBKey(); });
    ops("RandMusKeyBEnter", [this] { RandMusKeyBEnter(); });
    ops("Skip", [this] { Skip(); });
}

void StartMenuZastavka::OnStart() {
    Store& store = *Svc().store;
    skippable = store.GetString(keys::kPrivacyPolicy) == "Yes";
    if (store.HasKey(keys::kLanguage)) {
        Langvich = store.GetString(keys::kLanguage);
        Язык();
    }
    // The full lengths against which OnFixedUpdate measures how much of each leg or glide is left.
    StAckad = Between(pointAkadem, pointFond);
    StSib = Between(pointSibirFly, pointSibir);
    MetLintara = Between(pointMetka, pointMetkaLintara);
}

void StartMenuZastavka::Язык() {
    std::string* lines[] = {&str1, &str2, &str3, &str4, &str5, &str6};
    const Language language = LanguageOf(Langvich);
    // An unknown code keeps the lines and the speedCam2 that the fields already hold, and the
    // opening still starts.
    if (language != Language::Other) {
        const auto& table = language == Language::Russian ? kRussian : kEnglish;
        for (int k = 0; k < kLines; ++k) *lines[k] = table[k];
        speedCam2 = language == Language::Russian ? kSpeedLeg2Russian : kSpeedLeg2English;
    }
    std::fill(colorsSet.begin(), colorsSet.end(), text1->color);
    // Counted in characters, not bytes, to match nowBukv: "Линтара. " is 9 characters but 16 bytes
    // in UTF-8.
    for (int k = 0; k < kLines; ++k) nomBukv[k] = static_cast<int>(utf8::Length(*lines[k]));
    // Agreeing again later (the consent panel reopened from the settings) plays nothing:
    // the film runs once per start of the menu.
    if (started_) return;
    actFon = true;
    started_ = true;
}

void StartMenuZastavka::RandMusKeyBKey() {
    rL = Another(*Svc().random, static_cast<int>(keybor.size()), rL);
    // An empty list makes Another return 0, which this test rejects before the index is used.
    if (rL < static_cast<int>(keybor.size())) aus->SetClip(keybor[rL]), aus->Play();
}

void StartMenuZastavka::RandMusKeyBEnter() {
    rLE = Another(*Svc().random, static_cast<int>(enters.size()), rLE);
    if (rLE < static_cast<int>(enters.size())) aus->SetClip(enters[rLE]), aus->Play();
}

const std::string& StartMenuZastavka::Line(int k) const {
    const std::string* lines[] = {&str1, &str2, &str3, &str4, &str5, &str6};
    return *lines[k - 1];
}

Text& StartMenuZastavka::LineText(int k) {
    Link<Text>* slots[] = {&text1, &text2, &text3, &text4, &text5, &text6};
    return **slots[k - 1];
}

Sequence StartMenuZastavka::TypeLine(int k) {
    const int i = k - 1;
    if (k == 1) co_await Wait(zaderzkaStart);
    Svc().log->Line("Start" + std::to_string(k));
    if (k == 2) actFerstCam = actFerstMet = true;
    while (fert[i] && !over) {
        const std::vector<char32_t> chars = utf8::Decode(Line(k));
        if (nowBukv[i] < static_cast<int>(chars.size())) {
            const char32_t c = chars[nowBukv[i]];
            // Only the first character of ch counts; with an empty ch every typed character gets a
            // key sound.
            const std::vector<char32_t> enter = utf8::Decode(ch);
            if (!enter.empty() && c == enter[0]) RandMusKeyBEnter();
            else RandMusKeyBKey();
            utf8::Append(tex[i], c);
            LineText(k).text = tex[i];
        }
        // Rises even when no character was typed, so an empty line still reaches the switch after
        // one pass. "Lintara. " has 9 characters: the ninth pass makes this 9, which is no longer
        // below nomBukv, and the line ends.
        nowBukv[i] += 1;
        co_await Wait(Time);
        co_await NextFrame();
        if (nowBukv[i] < nomBukv[i]) continue;
        switch (k) {
        case 1:
            Svc().log->Line("End1");
            // The next line starts before the wait, so this one stays readable for a second while
            // its successor is already typing.
            StartLine(2);
            co_await Wait(1);
            colorsText[0] = true;
            break;
        case 2:
        case 3:
            StartLine(k + 1);
            Svc().log->Line("End" + std::to_string(k));
            co_await Wait(1);
            colorsText[i] = true;
            break;
        case 4:
            colorsText[3] = true;
            Svc().log->Line("End4");
            break;  // line 5 waits for the second place
        case 5:
            StartLine(6);
            colorsText[4] = true;
            Svc().log->Line("End5");
            break;
        default:
            actBlackFhone = true;
            colorsText[5] = true;
            Svc().log->Line("End6");
            break;
        }
        fert[i] = false;
    }
}

void StartMenuZastavka::Cover(Color& colour) {
    colour = WithAlpha(colour, alphaFon);
    fon->color = colour;
}

void StartMenuZastavka::HandOver() {
    mg->StartFadeIn();
    camm->SetActive(false);
    al->SetActive(false);
    // Ends the typing loops at their next check and makes a later Skip() return at once.
    over = true;
}

void StartMenuZastavka::OnUpdate() {
    // A tap skips the film once the player has seen it; only while it plays.
    if (skippable && started_ && !over && Svc().input->pointerPressed) Skip();
}

void StartMenuZastavka::Skip() {
    if (over) return;
    // With a stage flag left set, OnFixedUpdate would go on moving the camera or repaint the cover
    // over the black set below.
    actFon = actFonLintara = actFwinteFhone = actBlackFhone = false;
    actFerstCam = actSecondCam = actFerstMet = actThreCam = false;
    std::fill(fert.begin(), fert.end(), false);
    alphaFon = 255;
    blackFon = WithAlpha(blackFon, alphaFon);
    fon->color = blackFon;
    HandOver();
}

void StartMenuZastavka::OnFixedUpdate() {
    const float s = Svc().time->fixedDelta;
    if (actFerstMet) {
        Transform& m = metka->transform;
        const float d = Distance(m.Position(), pointMetkaLintara->transform.Position());
        if (d > DistVozv) m.SetPosition(MoveTowards(m.Position(), pointMetkaLintara->transform.Position(), speedMetka * s));
        else actFerstMet = false;
        // The share of the glide already covered: with MetLintara 10 and d 4 it is 0.6, so the
        // scale is 0.6 of the way from the first to the second. A glide of zero length counts as
        // finished, which avoids dividing by zero.
        const float f = MetLintara > 0 ? std::clamp(1 - d / MetLintara, 0.0f, 1.0f) : 1.0f;
        m.SetLocalScale(Lerp(pointMetka->transform.LocalScale(), pointMetkaLintara->transform.LocalScale(), f));
    }
    Transform& c = cam->transform;
    if (actFerstCam) {
        const Vec3 goal = pointSibirFly->transform.Position();
        if (Distance(c.Position(), goal) > DistVozv) {
            c.SetPosition(MoveTowards(c.Position(), goal, speedCam * s));
        } else {
            actFerstCam = false;
            actSecondCam = true;
        }
    }
    if (actSecondCam) {
        const Vec3 goal = pointSibir->transform.Position();
        const float d = Distance(c.Position(), goal);
        // Per cent of the leg still to fly: 10 left of 50 gives 20, which starts the white fade
        // while the camera keeps moving. A leg of zero length gives 0 and starts it at once.
        rot0 = StSib > 0 ? d * 100 / StSib : 0;
        if (rot0 <= 20 && !actF) actFwinteFhone = actF = true;
        if (d > DistVozv) c.SetPosition(MoveTowards(c.Position(), goal, speedCam2 * s));
        else actSecondCam = false;
    }
    if (actThreCam) {
        const Vec3 goal = pointFond->transform.Position();
        const float d = Distance(c.Position(), goal);
        rot0 = StAckad > 0 ? d * 100 / StAckad : 0;
        if (d > DistVozv) c.SetPosition(MoveTowards(c.Position(), goal, speedCam3 * s));
        else actThreCam = false;
    }
    if (actBlackFhone) {
        if (alphaFon < kFull) alphaFon += speedFon * s;
        if (alphaFon >= kFull) {
            alphaFon = 255;
            actBlackFhone = false;
            Cover(blackFon);
            HandOver();
        }
        Cover(blackFon);
    }
    if (actFwinteFhone) {
        if (alphaFon < kFull) alphaFon += speedFon * s;
        if (alphaFon >= kFull) {
            alphaFon = 255;
            actSecondCam = false;
            // The cover has just reached full white, so the camera's jump to pointAkadem, made
            // further down in this same step, happens behind it.
            actFonLintara = true;
            actFwinteFhone = false;
        }
        Cover(whiteFon);
    }
    if (actFon) {
        if (alphaFon > kClear) alphaFon -= speedFon * s;
        if (alphaFon <= kClear) {
            alphaFon = 0;
            StartLine(1);
            actFon = false;
        }
        Cover(colorFon);
    }
    if (actFonLintara) {
        c.SetPosition(pointAkadem->transform.Position());
        if (alphaFon > kClear) alphaFon -= speedFon * s;
        if (alphaFon <= kClear) {
            alphaFon = 0;
            actThreCam = true;
            StartLine(5);
            actFonLintara = false;
        }
        Cover(whiteFon);
    }
    for (int i = 0; i < kLines; ++i) {
        if (!colorsText[i]) continue;
        const float speed = i % 2 == 0 ? speedsAlpha : 2 * speedsAlpha;  // lines 2, 4 and 6 fade twice as fast
        if (alphas[i] > kClear) alphas[i] -= speed * s;
        if (alphas[i] <= kClear) alphas[i] = 0;
        // colorsText stays set after the fade, so a finished line is rewritten with alpha 0 in
        // each step, even after Язык() refills colorsSet.
        colorsSet[i] = WithAlpha(colorsSet[i], alphas[i]);
        LineText(i + 1).color = colorsSet[i];
    }
}

}  // namespace lt
