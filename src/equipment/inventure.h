#pragma once
// The hand equipment on the hero's body: a health of its own (Heals) that decides death,
// the flashlight and crowbar buttons with their icons, the tool in hand following the
// hand anchor, the flashlight battery (drained while the flashlight is in hand, charged at
// a charging point, coloured by its state), the darkness scare once per discharge, the
// brightness of the two hand lights, and the inventory panel with its compass view.
//
// Heals is separate from the hero state's Heps: the death handler reads and writes this one.
#include "equipment/hooks.h"
#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/image.h"

namespace lt {

class Inventure : public Component {
public:
    LT_COMPONENT_TYPE(Inventure)

    static constexpr float kDrainPerSecond = 0.75f;  // a full battery lasts 133 1/3 s
    static constexpr float kFullHealth = 100;
    static constexpr float kFullBattery = 100;
    static constexpr float kScareRearmCharge = 50;   // the scare is armed again at this charge
    // act: the tool in hand.
    static constexpr int kNone = 0, kFlashlight = 1, kCrowbar = 2;

    void Operations(OperationList& ops) override;

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    // ---- Operations bound to on-screen buttons ----
    void Item1();       // flashlight: take in hand or put away
    void Item2();       // crowbar: take in hand or put away
    void Open();        // opens the inventory panel
    void OpenCompas();  // switches the panel to the compass view
    void ExitCompas();  // leaves the compass view and closes the panel
    void Exit();        // closes the panel
    void Lig1() { Brighten(-0.3f); }
    void Lig2() { Brighten(-0.1f); }
    void Lig3() { Brighten(0.1f); }
    void Lig4() { Brighten(0.3f); }
    void God();
    void Damag(float damag) { Heals -= damag; }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("Hp", Hp);
        v("Heals", Heals);
        v("Died", Died);
        v("gmo", gmo);
        v("Fonar", Fonar);
        v("Lom", Lom);
        v("arm", arm);
        v("plauer", plauer);
        v("FonarObj", FonarObj);
        v("LomObj", LomObj);
        v("Invet", Invet);
        v("InvetButon", InvetButon);
        v("IconF1", IconF1);
        v("IconF2", IconF2);
        v("IconL1", IconL1);
        v("IconL2", IconL2);
        v("InvLom", InvLom);
        v("InvFonr", InvFonr);
        v("Compas", Compas);
        v("InvBack", InvBack);
        v("CompasOpen", CompasOpen);
        v("Speed", Speed);
        v("act", act);
        v("fn", fn);
        v("lm", lm);
        v("ffn", ffn);
        v("lmm", lmm);
        v("Lg", Lg);
        v("polos", polos);
        v("Betere", Betere);
        v("SpedBeter", SpedBeter);
        v("PlasBeter", PlasBeter);
        v("cl1", cl1);
        v("cl2", cl2);
        v("cl3", cl3);
        v("PlBeter", PlBeter);
        v("LightObject", LightObject);
        v("ScrimActiv", ScrimActiv);
        v("scrD", scrD);
        v("Bessmert", Bessmert);
    }
    Link<Image> Hp;               // health bar, fill = Heals / 100
    float Heals = kFullHealth;
    bool Died = true;             // the death call is armed
    Link<DeathHandlerBase> gmo;   // receives the death call (GameOver)
    Link<GameObject> Fonar;       // flashlight model, follows the hand
    Link<GameObject> Lom;         // crowbar model, follows the hand while in hand
    Link<GameObject> arm;         // hand anchor: the flashlight's pose, the crowbar's rotation
    Link<GameObject> plauer;      // the crowbar's position target
    Link<GameObject> FonarObj;    // shown while the flashlight is in hand
    Link<GameObject> LomObj;      // shown while the crowbar is in hand
    Link<GameObject> Invet;       // the inventory panel
    Link<GameObject> InvetButon;  // the button that opens it
    Link<GameObject> IconF1;      // flashlight icon, not in hand
    Link<GameObject> IconF2;      // flashlight icon, in hand
    Link<GameObject> IconL1;      // crowbar icon, not in hand
    Link<GameObject> IconL2;      // crowbar icon, in hand
    Link<GameObject> InvLom;      // panel entries
    Link<GameObject> InvFonr;
    Link<GameObject> Compas;      // the compass view
    Link<GameObject> InvBack;     // the panel background
    Link<GameObject> CompasOpen;  // the button that opens the compass view
    float Speed = 0;              // follow rate of the tools; enters squared
    int act = kNone;
    Link<Light> fn;               // the two lights the brightness buttons change
    Link<Light> lm;
    float ffn = 0;                // running copies of their intensities
    float lmm = 0;
    Link<Image> Lg;               // battery icon (colour only)
    Link<Image> polos;            // battery bar (colour and fill)
    float Betere = kFullBattery;  // charge, nominally 0..100, not clamped
    float SpedBeter = 0;          // drain per second
    float PlasBeter = 0;          // charge per second at a charging point
    Color cl1;                    // draining or idle with charge left
    Color cl2;                    // empty
    Color cl3;                    // charging
    bool PlBeter = false;         // at a charging point (written by the charging point)
    Link<GameObject> LightObject; // the flashlight beam
    bool ScrimActiv = false;      // the darkness scare is armed
    Link<DarknessScareBase> scrD; // receives the scare call (ScremDark)
    // Immortal for the rest of the level (the console's "ironhex"): health that reaches 0
    // is made full again by God, the death call is never made, and a deadly volume spares
    // him. Not stored: every level starts without it.
    bool Bessmert = false;

private:
    void Brighten(float d);
    void SetBatteryColour(Color c);
};

}  // namespace lt
