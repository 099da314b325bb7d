/*
 * Runs the ride as a chain of stages sharing flags: each waits for the flag its predecessor sets
 * and raises the next one. Closed leaves (ddr1 and ddr2 false) allow the first descent, punkt1 the
 * blackout, punkt2 the second descent and punkt3 the opening. Both stops and the shown floor are
 * measured from zapY, so OnStart records it before the first step.
 */
#include "world/lift_scr.h"

#include <cmath>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/loop/time.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "world/lift_vhod.h"

namespace lt {

namespace {
constexpr float kLeaf1Open = 1.75f, kLeaf1Closed = 0.75f;
constexpr float kLeaf2Open = -1.75f, kLeaf2Closed = -0.75f;
constexpr float kFirstStop = 4, kBottom = 15;

float LeafX(GameObject& leaf) { return leaf.transform.LocalPosition().x; }
// Along the leaf's own x axis, by a world distance.
void Slide(GameObject& leaf, float distance) { leaf.transform.Translate(leaf.transform.Right() * distance); }
}  // namespace

int LiftFloor(float height, float reference) {
    const int h = static_cast<int>(std::trunc(height));
    const int r = static_cast<int>(std::trunc(reference));
    // Height 9.9 against reference 16.2 gives (9 - 16) / 3 = -2.
    return (h - r) / 3;  // C++ division cuts towards zero
}

void LiftScr::Operations(OperationList& ops) { ops("YYY", [this] { YYY(); }); }

void LiftScr::OnStart() {
    Etaj->color = kNormal;
    th = &Object();
    YYY();
}

// Calling this during the ride shifts both stops and the floor count, since they are all relative
// to zapY.
void LiftScr::YYY() { zapY = th->transform.Position().y; }

float LiftScr::Height() const { return th->transform.Position().y; }

// The cabin's placement turns its -forward axis downwards.
void LiftScr::Sink(float distance) { th->transform.Translate(-th->transform.Forward() * distance); }

void LiftScr::OnFixedUpdate() {
    if (!activ) return;
    const float dt = Svc().time->delta;
    Indicator();
    Doors(dt);
    FirstDescent(dt);
    Blackout(dt);
    SecondDescent(dt);
    Arrival(dt);
}

void LiftScr::Indicator() { Etaj->text = Eta ? std::to_string(LiftFloor(Height(), zapY)) : "X"; }

void LiftScr::Doors(float dt) {
    // The descent needs both flags cleared, yet one cleared flag already stops both leaves here.
    // Mirrored positions and equal speeds let them shut in the same step.
    if (!(ddr1 && ddr2)) return;
    GameObject& leaf1 = *dor1;
    GameObject& leaf2 = *dor2;
    if (InLift) {
        // The limit is tested before the move, so a leaf may pass it by less than one step.
        if (LeafX(leaf1) > kLeaf1Closed) Slide(leaf1, -dorSped * dt);
        if (LeafX(leaf1) <= kLeaf1Closed) ddr1 = false;
        if (LeafX(leaf2) < kLeaf2Closed) Slide(leaf2, dorSped * dt);
        if (LeafX(leaf2) >= kLeaf2Closed) ddr2 = false;
    } else {
        if (LeafX(leaf1) < kLeaf1Open) Slide(leaf1, dorSped * 3 * dt);
        if (LeafX(leaf1) >= kLeaf1Open) cl->Stop();
        if (LeafX(leaf2) > kLeaf2Open) Slide(leaf2, -dorSped * 3 * dt);
        if (LeafX(leaf2) <= kLeaf2Open) cl->Stop();
    }
}

void LiftScr::FirstDescent(float dt) {
    // From here on InLift no longer matters: with the flags cleared, leaving the doorway cannot
    // reopen the leaves.
    if (ddr1 || ddr2 || punkt1) return;
    lvh->ActivZvk = false;
    if (pl1) {
        pl1 = false;
        fonlift->Play();
    }
    if (Height() > zapY - kFirstStop) {
        msh2->SetMaterial(0, mt2);
        Sink(speed * dt);
    }
    // Tested again after the move: with zapY 20 this stage ends at height 16 or just below.
    if (Height() <= zapY - kFirstStop) punkt1 = true;
}

void LiftScr::Blackout(float dt) {
    if (!(punkt1 && het)) return;
    // From 3 at a rate of 0.5, zero is reached after 6 seconds.
    timeLightOff -= dt * thlSped;
    if (timeLightOff > 0) {
        if (pl3) {
            pl3 = false;
            smeh->Play();
        }
        fonlift->Stop();
        Etaj->color = kBlackout;
        Eta = false;
        msh1->SetMaterial(0, mt3);
        msh2->SetMaterial(0, mt3);
        lhf->intensity = 0;
    }
    if (timeLightOff < Fora1 && atPauk) {
        atPauk = false;
        spiders->Play();
        dam2->SetActive(true);
        payk->Play();
    }
    // After the switch-off above: once below Fora the light stays dark red.
    if (timeLightOff < Fora) {
        lhf->color = kDarkRed;
        lhf->intensity = 0.5f;
    }
    if (timeLightOff < Fora2) {
        msh2->SetMaterial(0, mt2);
        punkt2 = true;
        // Clearing het ends this stage for good, as punkt1 stays set. Fora and Fora1 should not
        // lie below Fora2, or their effects can be skipped.
        het = false;
    }
}

void LiftScr::SecondDescent(float dt) {
    if (!punkt2) return;
    if (pl2) {
        pl2 = false;
        fonlift->Play();
    }
    Eta = true;
    Etaj->color = kNormal;
    // Counted from zapY, not from the first stop, so this leg covers about 11 units.
    if (Height() > zapY - kBottom) Sink(speed * dt);
    if (Height() <= zapY - kBottom) {
        punkt2 = false;
        punkt3 = true;
    }
}

void LiftScr::Arrival(float dt) {
    if (!punkt3) return;
    GameObject& leaf1 = *dor1;
    GameObject& leaf2 = *dor2;
    if (LeafX(leaf1) < kLeaf1Open) Slide(leaf1, dorSped * 2.5f * dt);
    if (LeafX(leaf2) > kLeaf2Open) Slide(leaf2, -dorSped * 2.5f * dt);
}

}  // namespace lt
