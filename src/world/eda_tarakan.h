#pragma once
// Registers its own object with a watcher of things that go for a watched object.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class ArmAtaced;

class EdaTarakan : public Component {
public:
    LT_COMPONENT_TYPE(EdaTarakan)

    void Fields(FieldVisitor& v) override;
    void Operations(OperationList& ops) override;
    void OnStart() override;

    // Told when it reached the watched object.
    void Died();

    Link<ArmAtaced> trat;  // the watcher it registers with
};

}  // namespace lt
