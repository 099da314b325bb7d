#include "world/iiii_inssa.h"

namespace lt {
LT_REGISTER_COMPONENT(IIIInssa)
}  // namespace lt
