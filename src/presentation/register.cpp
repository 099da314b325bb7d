#include "presentation/register.h"

#include "presentation/plezz.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<Plezz>();
}

}  // namespace lt
