// The test binary's entry: the game's components are registered as in the game, then
// the tests run.
#include <gtest/gtest.h>

#include "app/components.h"
#include "platform/scene/registry.h"

int main(int argc, char** argv) {
    lt::RegisterGameComponents(lt::ComponentRegistry::Instance());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
