/*
 * Joins the watcher's list at start; the watcher then calls Died on reaching the object, which
 * only writes a log line.
 */
#include "world/eda_tarakan.h"

#include "platform/loop/log.h"
#include "platform/services/services.h"
#include "world/arm_ataced.h"

namespace lt {

void EdaTarakan::Operations(OperationList& ops) { ops("Died", [this] { Died(); }); }

void EdaTarakan::OnStart() { trat->AddInMass(Object()); }

void EdaTarakan::Died() { Svc().log->Line("Zdoh"); }

}  // namespace lt
