#include "equipment/register.h"

#include "equipment/compas.h"
#include "equipment/inventure.h"
#include "equipment/kal.h"
#include "equipment/lom.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterEquipmentComponents(ComponentRegistry& registry) {
    registry.Add<Inventure>();
    registry.Add<Compas>();
    registry.Add<Lom>();
    registry.Add<Kal>();
}

}  // namespace lt
