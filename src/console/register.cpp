#include "console/register.h"

#include "platform/scene/registry.h"

namespace lt {

void RegisterConsoleComponents(ComponentRegistry& registry) {
    // No components yet: a new one gets its line here, e.g. registry.Add<Name>();
    (void)registry;
}

}  // namespace lt
