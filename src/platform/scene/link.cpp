/*
 * Points links at objects or components: both binding calls check the target against the link's
 * type, then store it through SetAnchor, which shares the object's anchor so that the link goes
 * empty when the object is removed.
 */
#include "platform/scene/link.h"

#include "platform/scene/object.h"

namespace lt {

void LinkBase::SetAnchor(GameObject* object, Component* component) {
    anchor_ = object ? object->GetAnchor() : nullptr;
    component_ = component;
}

bool LinkBase::Bind(GameObject* object) {
    if (!object) { Clear(); return true; }
    if (type.kind != LinkType::ComponentOf) {
        SetAnchor(object, nullptr);
        return true;
    }
    for (auto& c : object->Components())
        if (type.accept && type.accept(c.get())) {
            SetAnchor(object, c.get());
            return true;
        }
    // A failed bind leaves the earlier target in place; only a null argument clears the link.
    return false;
}

bool LinkBase::BindComponent(Component* component) {
    if (!component) { Clear(); return true; }
    if (type.kind != LinkType::ComponentOf) {
        SetAnchor(&component->Object(), nullptr);
        return true;
    }
    if (!type.accept || !type.accept(component)) return false;
    SetAnchor(&component->Object(), component);
    return true;
}

}  // namespace lt
