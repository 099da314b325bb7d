#pragma once
// The elevator cabin: a one-time ride. The leaves close while the hero stands in the
// doorway, the cabin sinks 4 units, the light dies to laughter, the spiders come, a
// dark-red light glows, and the cabin sinks on to 15 below its start and opens there.
// Everything runs in one fixed step, in a fixed order, so each stage may follow the
// previous one within the same step.
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "world/lift_vhod.h"

namespace lt {

class LiftScr : public Component {
public:
    LT_COMPONENT_TYPE(LiftScr)

    // Indicator colours and the blackout light.
    static constexpr Color kNormal{206 / 255.0f, 94 / 255.0f, 34 / 255.0f, 1};
    static constexpr Color kBlackout{1, 34 / 255.0f, 34 / 255.0f, 1};
    static constexpr Color kDarkRed{0.4235294f, 0.05490196f, 0.05490196f, 1};

    void Operations(OperationList& ops) override;
    void OnStart() override;
    void OnFixedUpdate() override;

    // Records the cabin's current world height as the reference.
    void YYY();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("InLift", InLift);
        v("activ", activ);
        v("th", th);
        v("dor1", dor1);
        v("dor2", dor2);
        v("speed", speed);
        v("zapY", zapY);
        v("dorSped", dorSped);
        v("ddr1", ddr1);
        v("ddr2", ddr2);
        v("punkt1", punkt1);
        v("punkt2", punkt2);
        v("punkt3", punkt3);
        v("msh1", msh1);
        v("msh2", msh2);
        v("mt2", mt2);
        v("mt3", mt3);
        v("timeLightOff", timeLightOff);
        v("thlSped", thlSped);
        v("Fora", Fora);
        v("Fora1", Fora1);
        v("Fora2", Fora2);
        v("lhf", lhf);
        v("payk", payk);
        v("atPauk", atPauk);
        v("het", het);
        v("Eta", Eta);
        v("pl1", pl1);
        v("pl2", pl2);
        v("pl3", pl3);
        v("dam2", dam2);
        v("Etaj", Etaj);
        v("cl", cl);
        v("fonlift", fonlift);
        v("spiders", spiders);
        v("smeh", smeh);
        v("lvh", lvh);
    }
    bool InLift = false;       // a body is in the doorway; written by LiftVhod
    bool activ = true;         // while false the cabin does nothing at all
    Link<GameObject> th;       // the cabin itself, taken at start
    Link<GameObject> dor1;     // leaf 1: open at x 1.75, closed at 0.75
    Link<GameObject> dor2;     // leaf 2: open at x -1.75, closed at -0.75
    float speed = 0;           // cabin travel, units per second
    float zapY = 0;            // reference height
    float dorSped = 0;         // leaf speed, units per second
    bool ddr1 = true;          // leaf 1 not yet closed
    bool ddr2 = true;
    bool punkt1 = false;       // first stop reached
    bool punkt2 = false;       // second descent under way
    bool punkt3 = false;       // bottom reached
    Link<MeshRenderer> msh1;   // the two lit surfaces whose material is swapped
    Link<MeshRenderer> msh2;
    std::string mt2;           // the lit look (a material name)
    std::string mt3;           // the dark look
    float timeLightOff = 0;    // blackout countdown
    float thlSped = 0;         // its rate
    float Fora = 0;            // below this the dark-red light is on
    float Fora1 = 0;           // below this the spiders come
    float Fora2 = 0;           // below this the blackout ends
    Link<Light> lhf;           // the cabin light
    Link<ParticleSystem> payk; // the spiders
    bool atPauk = true;        // the spiders have not come yet
    bool het = true;           // the blackout has not ended yet
    bool Eta = true;           // the indicator shows the floor (false: "X")
    bool pl1 = true;           // one-shots: hum of the first descent, of the second, laughter
    bool pl2 = true;
    bool pl3 = true;
    Link<GameObject> dam2;     // shown when the spiders come
    Link<Text> Etaj;           // the floor indicator
    Link<AudioSource> cl;      // the door sound stopped when a leaf is fully open
    Link<AudioSource> fonlift; // the hum of the moving cabin
    Link<AudioSource> spiders;
    Link<AudioSource> smeh;    // laughter
    Link<LiftVhod> lvh;        // the entrance trigger

private:
    float Height() const;
    void Sink(float distance);
    void Indicator();
    void Doors(float dt);
    void FirstDescent(float dt);
    void Blackout(float dt);
    void SecondDescent(float dt);
    void Arrival(float dt);
};

// The floor a height shows: both heights cut towards zero, the difference divided by 3
// and cut towards zero again.
int LiftFloor(float height, float reference);

}  // namespace lt
