#pragma once
// The notice that saving is off: shown, in the player's language, for as long as the
// store cannot put what is written on the disk (a read-only data folder, a full disk,
// a file that cannot be used), and hidden again once saves land.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace lt {

class SaveNotice : public Component {
public:
    LT_COMPONENT_TYPE(SaveNotice)

    void OnUpdate() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("banner", banner);
        v("label", label);
    }
    Link<GameObject> banner;  // shown while saving is off
    Link<Text> label;         // the notice's words
};

}  // namespace lt
