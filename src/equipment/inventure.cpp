/*
 * Runs the hero's health, the flashlight battery and the item in hand. OnUpdate watches the health
 * and swings the hand items after the arm; OnFixedUpdate charges or drains the battery and derives
 * the light, the bar and the cues from it. The item buttons steer both through two fields: act,
 * which decides what follows the arm, and SpedBeter, the drain rate. Died and ScrimActiv are armed
 * flags: each lets its event fire once, then stays down until re-armed.
 */
#include "equipment/inventure.h"

#include "persistence/keys.h"
#include "platform/loop/time.h"
#include "platform/render/light.h"
#include "platform/services/services.h"
#include "platform/store/store.h"
#include "platform/ui/image.h"
#include "presentation/event_sounds.h"

namespace lt {

void Inventure::Operations(OperationList& ops) {
    ops("Item1", [this] { Item1(); });
    ops("Item2", [this] { Item2(); });
    ops("Open", [this] { Open(); });
    ops("OpenCompas", [this] { OpenCompas(); });
    ops("ExitCompas", [this] { ExitCompas(); });
    ops("Exit", [this] { Exit(); });
    ops("Lig1", [this] { Lig1(); });
    ops("Lig2", [this] { Lig2(); });
    ops("Lig3", [this] { Lig3(); });
    ops("Lig4", [this] { Lig4(); });
    ops("God", [this] { God(); });
}

void Inventure::OnStart() {
    // A stored "fn" of 0 means nothing was stored: the level's intensities stay, and the
    // stored "lm" is ignored with it.
    Store& store = *Svc().store;
    const float storedFn = store.GetFloat(keys::kFlashlightIntensity);
    if (storedFn != 0) {
        fn->intensity = storedFn;
        lm->intensity = store.GetFloat(keys::kHeadLampIntensity);
    }
    // Running totals that Brighten adds to and saves, so they must start from the intensities in
    // use.
    ffn = fn->intensity;
    lmm = lm->intensity;
}

void Inventure::OnUpdate() {
    // Comes before the death check, so an immortal hero is refilled by then and Deeed is not
    // called.
    if (Bessmert && Heals <= 0) God();
    Hp->fillAmount = Heals / 100;
    // Died true means a death may still be reported; clearing it keeps Deeed from being called
    // again every frame at 0.
    if (Died && Heals <= 0) {
        gmo->Deeed();
        Died = false;
    }

    // Speed counts twice: Speed 5 with a delta of 0.02 gives 0.5, half of the remaining turn in
    // this frame.
    const float t = Speed * Svc().time->delta * Speed;
    if (act == kNone || act == kFlashlight || act == kCrowbar) {
        Transform& hand = arm->transform;
        Transform& flashlight = Fonar->transform;
        // Position snaps to the hand while rotation lags behind it, which gives the beam its
        // swing.
        flashlight.SetPosition(hand.Position());
        flashlight.SetRotation(Lerp(flashlight.Rotation(), hand.Rotation(), t));
    }
    if (act == kCrowbar) {
        Transform& crowbar = Lom->transform;
        // The crowbar takes its position from plauer but its rotation from the arm.
        crowbar.SetPosition(plauer->transform.Position());
        crowbar.SetRotation(Lerp(crowbar.Rotation(), arm->transform.Rotation(), t));
    }
}

void Inventure::OnFixedUpdate() {
    const float s = Svc().time->delta;  // the fixed-step length here
    // Compared with the charge at the end of the step, so a cue plays in the step that crosses a
    // threshold and not in each step below it.
    const float before = Betere;

    if (PlBeter) {
        LightObject->SetActive(true);
        SetBatteryColour(cl3);
        if (Betere <= kFullBattery) Betere += PlasBeter * s;
    } else if (Betere >= 0) {
        polos->color = cl1;
        // Draining stops once the charge is negative: 0.1 less 0.2 leaves -0.1, and the next step
        // skips this branch.
        Betere -= SpedBeter * s;
        Lg->color = cl1;
        LightObject->SetActive(true);
    }

    // Placed after both branches so that an empty battery overrides the colour and the lit light
    // they have just set, even while charging.
    if (Betere <= 0) {
        if (ScrimActiv) {
            scrD->SetScrim();
            ScrimActiv = false;
        }
        polos->color = cl2;
        Lg->color = cl2;
        LightObject->SetActive(false);
    }
    // Re-arms the scare only after a real recharge, so a charge hovering around 0 does not set it
    // off repeatedly.
    if (Betere >= kScareRearmCharge) ScrimActiv = true;
    polos->fillAmount = Betere / 100;
    // Warned once on the way down; charging past it and draining again warns again.
    if (before > kLowBattery && Betere <= kLowBattery) PlayCue(Svc(), Cue::BatteryLow);
    // The beam dies with a click of its own.
    if (before > 0 && Betere <= 0) PlayCue(Svc(), Cue::FlashlightOff);
}

void Inventure::SetBatteryColour(Color c) {
    Lg->color = c;
    polos->color = c;
}

// Works as a toggle: a second press puts the flashlight away and stops the drain. Taking it out
// also puts the crowbar away, so one item at most is in hand.
void Inventure::Item1() {
    if (act == kFlashlight) {
        PlayCue(Svc(), Cue::FlashlightOff);
        SpedBeter = 0;
        IconF1->SetActive(true);
        IconF2->SetActive(false);
        FonarObj->SetActive(false);
        act = kNone;
        return;
    }
    IconL1->SetActive(true);
    IconL2->SetActive(false);
    IconF1->SetActive(false);
    IconF2->SetActive(true);
    FonarObj->SetActive(true);
    LomObj->SetActive(false);
    SpedBeter = kDrainPerSecond;
    act = kFlashlight;
    PlayCue(Svc(), Cue::FlashlightOn);
}

void Inventure::Item2() {
    PlayCue(Svc(), Cue::IntoHand);
    // Right for both paths below, since neither leaves the flashlight in hand to use the battery.
    SpedBeter = 0;
    if (act == kCrowbar) {
        IconL1->SetActive(true);
        IconL2->SetActive(false);
        LomObj->SetActive(false);
        act = kNone;
        return;
    }
    IconF1->SetActive(true);
    IconF2->SetActive(false);
    IconL1->SetActive(false);
    IconL2->SetActive(true);
    FonarObj->SetActive(false);
    LomObj->SetActive(true);
    act = kCrowbar;
}

void Inventure::Open() {
    CompasOpen->SetActive(true);
    InvBack->SetActive(true);
    InvLom->SetActive(true);
    InvFonr->SetActive(true);
    Invet->SetActive(true);
    Compas->SetActive(false);
    InvetButon->SetActive(false);
}

// Sets the same seven objects as Open, so either view can follow the other without leftovers.
void Inventure::OpenCompas() {
    InvetButon->SetActive(true);
    Compas->SetActive(true);
    Invet->SetActive(true);
    CompasOpen->SetActive(false);
    InvBack->SetActive(false);
    InvLom->SetActive(false);
    InvFonr->SetActive(false);
}

void Inventure::ExitCompas() {
    CompasOpen->SetActive(true);
    InvetButon->SetActive(true);
    Compas->SetActive(false);
    Invet->SetActive(false);
}

// Touches just the panel and its button; the rest is set anew by the next Open or OpenCompas.
void Inventure::Exit() {
    InvetButon->SetActive(true);
    Invet->SetActive(false);
}

void Inventure::Brighten(float d) {
    fn->intensity += d;
    lm->intensity += d;
    ffn += d;
    lmm += d;
    Store& store = *Svc().store;
    // The total is stored, not the step: 1.5 brightened by 0.5 saves 2.0, which OnStart takes as
    // the whole intensity in the next level.
    store.SetFloat(keys::kFlashlightIntensity, ffn);
    store.SetFloat(keys::kHeadLampIntensity, lmm);
}

void Inventure::God() {
    Heals = kFullHealth;
    // Re-arms the death report, so running out of health after this refill counts again.
    Died = true;
}

}  // namespace lt
