#pragma once
// Runs a component's operation by the name a button's wiring gives it ("Itme3", "SetScrim"),
// the way a pressed button does. A name the component does not offer fails loudly: a test
// must never pass because it called nothing.
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace lt::test {

inline void RunOperation(Component& component, std::string_view operation) {
    OperationList ops;
    component.Operations(ops);
    for (auto& op : ops.ops)
        if (operation == op.name) return op.call();
    throw std::runtime_error(std::string(component.TypeName()) + " has no operation " + std::string(operation));
}

}  // namespace lt::test
