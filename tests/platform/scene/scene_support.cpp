#include "probe.h"

namespace lt::test {
LT_REGISTER_COMPONENT(Probe)
LT_REGISTER_COMPONENT(LinkReader)
}  // namespace lt::test
