#pragma once
// A live wire: its spark line and glowing part show while the hero is near it and can be
// switched off and on then; its loose end follows a point.
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class OtobEl : public Component {
public:
    LT_COMPONENT_TYPE(OtobEl)

    void Operations(OperationList& ops) override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;

    // Both act only while the hero is inside.
    void On();
    void Off();

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("lnr", lnr);
        v("elect", elect);
        v("b", b);
        v("fn", fn);
        v("prvd", prvd);
    }
    Link<LineRenderer> lnr;
    Link<MeshRenderer> elect;
    bool b = false;          // the hero is inside
    Link<GameObject> fn;     // the point the loose end follows
    Link<GameObject> prvd;   // the loose end

private:
    void Show(bool shown);
};

}  // namespace lt
