#include "test_components.h"
#include "probe.h"

namespace lt::test {
LT_TEST_COMPONENT(Probe)
LT_TEST_COMPONENT(LinkReader)
}  // namespace lt::test
