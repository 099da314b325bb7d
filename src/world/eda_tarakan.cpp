#include "world/eda_tarakan.h"

#include "platform/loop/log.h"
#include "platform/services/services.h"
#include "world/arm_ataced.h"

namespace lt {

LT_REGISTER_COMPONENT(EdaTarakan)

void EdaTarakan::Fields(FieldVisitor& v) { v("trat", trat); }

void EdaTarakan::Operations(OperationList& ops) { ops("Died", [this] { Died(); }); }

void EdaTarakan::OnStart() { trat->AddInMass(Object()); }

void EdaTarakan::Died() { Svc().log->Line("Zdoh"); }

}  // namespace lt
