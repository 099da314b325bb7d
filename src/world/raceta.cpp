#include "world/raceta.h"

namespace lt {
LT_REGISTER_COMPONENT(Raceta)
}  // namespace lt
