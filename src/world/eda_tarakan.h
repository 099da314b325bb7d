#pragma once
// Registers its own object with a watcher of things that go for a watched object.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "world/arm_ataced.h"

namespace lt {

class EdaTarakan : public Component {
public:
    LT_COMPONENT_TYPE(EdaTarakan)

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // Told when it reached the watched object.
    void Died();

    // ---- Fields ----
    void Fields(FieldVisitor& v) override { v("trat", trat); }
    Link<ArmAtaced> trat;  // the watcher it registers with
};

}  // namespace lt
