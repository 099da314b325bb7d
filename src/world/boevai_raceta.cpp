#include "world/boevai_raceta.h"

namespace lt {
LT_REGISTER_COMPONENT(BoevaiRaceta)
}  // namespace lt
