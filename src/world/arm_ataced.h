#pragma once
// Things that go for a watched object: every tenth of a second each registered thing that
// has come within reach makes the object flinch once and leaves the list; things that
// wander too far leave it without a flinch.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class ArmAtaced : public Component {
public:
    LT_COMPONENT_TYPE(ArmAtaced)

    static constexpr float kEvery = 0.1f;    // seconds between two walks of the list
    static constexpr float kFlinch = 50;     // degrees about the watched object's x axis

    void OnStart() override;

    // Registers a thing.
    void AddInMass(GameObject& tra);

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("tr", tr);
        v("th", th);
        v("Mas", Mas);
        v("maxDist", maxDist);
        v("minDist", minDist);
    }
    LinkList<GameObject> tr;  // the registered things
    Link<GameObject> th;      // the watched object
    Link<GameObject> Mas;     // the entry being looked at
    float maxDist = 65;       // farther entries are dropped
    float minDist = 1.25f;    // nearer entries make th flinch and are dropped

    // One walk of the list (what the sequence does every kEvery seconds).
    void Walk();

private:
    Sequence Watch();
};

}  // namespace lt
