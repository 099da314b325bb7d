#include "world/smotru.h"

namespace lt {
LT_REGISTER_COMPONENT(Smotru)
}  // namespace lt
