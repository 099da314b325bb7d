#pragma once
// Keeps controls out of sight while a panel is open over them, so the two never overlap:
// the pause menu's help strip under the save cells, the settings or a question; a level's
// own controls on the upper canvas under the pause menu. What it hid comes back when the
// last cover closes; what was already hidden stays so. It sits on an object that stays
// active while the covers come and go.
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class HideUnder : public Component {
public:
    LT_COMPONENT_TYPE(HideUnder)

    void OnUpdate() override;

    void Fields(FieldVisitor& v) override {
        v("covers", covers);
        v("hidden", hidden);
    }
    LinkList<GameObject> covers;  // panels that open over the controls
    LinkList<GameObject> hidden;  // the controls they would overlap

private:
    bool covered_ = false;
    std::vector<Link<GameObject>> hid_;  // the ones this hid, to bring back
};

}  // namespace lt
