#pragma once
// A balloon on a string: it pulls upwards, its string follows its two ends, and it bursts
// once when told.
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class SharWhn : public Component {
public:
    LT_COMPONENT_TYPE(SharWhn)

    void Operations(OperationList& ops) override;
    void OnFixedUpdate() override;

    // Bursts the balloon.
    void Destroe();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("rg", rg);
        v("speed", speed);
        v("Lnr", Lnr);
        v("tr1", tr1);
        v("tr2", tr2);
        v("sp", sp);
        v("bx", bx);
        v("msr1", msr1);
        v("msr2", msr2);
        v("msr3", msr3);
        v("pt", pt);
        v("zvk", zvk);
    }
    Link<RigidBody> rg;         // the balloon's body
    float speed = 0;            // upward acceleration; 0 after the burst
    Link<LineRenderer> Lnr;     // the string
    Link<GameObject> tr1, tr2;  // the string's ends
    Link<SphereCollider> sp;    // the whole balloon's collider
    Link<BoxCollider> bx;       // switched on at the burst
    Link<MeshRenderer> msr1;    // the whole balloon
    Link<MeshRenderer> msr2;    // the burst balloon's scraps
    Link<MeshRenderer> msr3;
    Link<ParticleSystem> pt;    // the burst
    Link<AudioSource> zvk;      // the bang, when the level gives one
};

}  // namespace lt
