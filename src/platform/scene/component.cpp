/*
 * Lets a component reach its transform, services and sequences through its owning object, so
 * object_ must be set before these calls.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace lt {

Transform& Component::Trans() const { return object_->transform; }
Services& Component::Svc() const { return object_->GetScene().Svc(); }
bool Component::IsActiveAndEnabled() const { return enabled && object_->ActiveInHierarchy(); }
void Component::StartSequence(Sequence sequence) { object_->GetScene().StartSequence(*this, std::move(sequence)); }
void Component::StopAllSequences() { object_->GetScene().StopSequences(*this); }

// Rethrows to sort by type: a MissingLink leaves its field in failedField, anything else is kept
// in error.
void Sequence::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const MissingLink& m) {
        failedField = m.field;
    } catch (...) {
        error = std::current_exception();
    }
}

}  // namespace lt
