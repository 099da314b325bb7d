/*
 * Adds the equipment component types to the given registry, so it must run before a level that
 * names them is loaded; a new type needs its own Add.
 */
#include "equipment/register.h"

#include "equipment/arm.h"
#include "equipment/compas.h"
#include "equipment/geter.h"
#include "equipment/invent.h"
#include "equipment/inventure.h"
#include "equipment/kal.h"
#include "equipment/lom.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterEquipmentComponents(ComponentRegistry& registry) {
    registry.Add<Inventure>();
    registry.Add<Compas>();
    registry.Add<Lom>();
    registry.Add<Invent>();
    registry.Add<Geter>();
    registry.Add<Arm>();
    registry.Add<Kal>();
}

}  // namespace lt
