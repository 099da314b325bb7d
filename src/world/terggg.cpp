#include "world/terggg.h"

namespace lt {
LT_REGISTER_COMPONENT(Terggg)
}  // namespace lt
