#pragma once
// Shows, hides or flips one panel of a menu, for buttons that open a sub-panel the menu
// components have no operation for (the in-game menu's own panel, the new-game question,
// the info pages). It sits on an object that stays shown; the panel may be hidden.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class PanelToggle : public Component {
public:
    LT_COMPONENT_TYPE(PanelToggle)

    void Fields(FieldVisitor& v) override { v("target", target); }
    void Operations(OperationList& ops) override;

    void Show() { target->SetActive(true); }
    void Hide() { target->SetActive(false); }
    void Flip() { target->SetActive(!target->ActiveSelf()); }

    Link<GameObject> target;
};

}  // namespace lt
