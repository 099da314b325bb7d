/*
 * Adds the console's single component type, Consol, to the given registry.
 */
#include "console/register.h"

#include "console/consol.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterConsoleComponents(ComponentRegistry& registry) {
    registry.Add<Consol>();
}

}  // namespace lt
