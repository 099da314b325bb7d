// Lintara: starts the game in a window, or headless with --headless.
#include "ads/advert_wording.h"
#include "app/components.h"
#include "platform/app/runner.h"
#include "platform/scene/registry.h"

int main(int argc, char** argv) {
    lt::RegisterGameComponents(lt::ComponentRegistry::Instance());
    lt::GameHooks hooks;
    hooks.advertWording = lt::AdvertWordingFor;
    return lt::RunGameMain(argc, argv, hooks);
}
