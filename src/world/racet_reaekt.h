#pragma once
// The big rocket on its pad: once launched it flies a path given by two curves (height and
// forward distance over a flight parameter that runs from 0 to 1 in 33 1/3 s), always
// facing a point a little further along, and at the end of the path sets off the blast.
#include "platform/audio/audio_source.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/nuclear.h"

namespace lt {

class RacetReaekt : public Component {
public:
    LT_COMPONENT_TYPE(RacetReaekt)

    static constexpr float kLaunchSpeed = 0.03f;    // flight parameter per second once launched
    static constexpr float kLookAhead = 0.02f;      // the nose faces the path this much further on
    static constexpr double kSecondSoundAt = 0.105;
    static constexpr std::size_t kLaunchLookSlot = 2;  // the mesh's third material

    void Operations(OperationList& ops) override;
    void OnFixedUpdate() override;

    // Launches the rocket; only the first call does anything.
    void Pusk();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("anm", anm);
        v("dln", dln);
        v("Mnoz", Mnoz);
        v("lon", lon);
        v("speed", speed);
        v("tm", tm);
        v("newPos", newPos);
        v("rak", rak);
        v("b", b);
        v("d", d);
        v("p", p);
        v("asl", asl);
        v("tr", tr);
        v("nc", nc);
        v("ms", ms);
        v("redg", redg);
    }
    AnimationCurve anm;       // height profile over the flight parameter
    AnimationCurve dln;       // forward-distance profile
    float Mnoz = 1;           // height scale
    float lon = 1;            // forward-distance scale
    float speed = 0;          // flight parameter per second
    float tm = 0;             // flight parameter: 0 on the pad, 1 at the end
    Vec3 newPos;              // the pad, the path's origin
    Link<GameObject> rak;     // the body moved along the path
    bool b = true;            // the second sound is still to come
    bool d = true;            // the blast is still to come
    bool p = true;            // the launch is still to come
    Link<AudioSource> asl;    // the second sound
    Link<AudioSource> tr;     // the launch sound
    Link<Nuclear> nc;         // the blast
    Link<MeshRenderer> ms;    // the rocket's look
    Link<MaterialDef> redg;   // the launch look of its third material

    // The point of the path at flight parameter t.
    Vec3 PathPoint(float t) const;
};

}  // namespace lt
