/*
 * Registers the probe components that the test levels name by type.
 */
#include "test_components.h"
#include "probe.h"

namespace lt::test {
LT_TEST_COMPONENT(Probe)
LT_TEST_COMPONENT(LinkReader)
LT_TEST_COMPONENT(Quiet)
LT_TEST_COMPONENT(Adder)
}  // namespace lt::test
