// What every scene reaches through Svc(): the engine's current services, all of them
// installed, headless as in a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_components.h"
#include "platform/app/host.h"
#include "engine_fixture.h"
#include "platform/render/renderer.h"
#include "platform/loop/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {
namespace {

// Reads the store as its level goes, as a component that saves on the way out would.
class StoreReaderOnRemove : public Component {
public:
    LT_COMPONENT_TYPE(StoreReaderOnRemove)
    void OnRemove() override { Svc().log->Line("read " + std::to_string(Svc().store->GetInt("probe"))); }
};
LT_TEST_COMPONENT(StoreReaderOnRemove)

std::string LevelsDir() {
    std::string dir = ::testing::TempDir() + "/lintara_services";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/0.json") << R"({"objects": [{"name": "Reader", "components": [{"type": "StoreReaderOnRemove"}]}]})";
    return dir;
}

TEST(Services, ALevelLoadedBeforeTheStoreChangesReadsTheNewStoreOnItsWayOut) {
    HostDef def;
    def.levelsDir = LevelsDir();
    def.echoLog = false;
    Host host(def);
    Engine& e = host.GetEngine();
    e.LoadLevel(0);
    host.Frame(1.0f / 60);

    std::unique_ptr<Store> replacement = OpenMemoryStore();
    replacement->SetInt("probe", 7);
    e.SetStore(std::move(replacement));  // the old store is gone from here on
    e.log.Clear();
    e.LoadLevel(0);

    EXPECT_EQ(e.log.Lines(), std::vector<std::string>{"read 7"});
    EXPECT_EQ(&host.GetScene().Svc(), &e.services);
}

void ExpectEveryServiceInstalled(const Services& s) {
    const void* all[] = {s.time, s.random, s.log, s.diag, s.store, s.input, s.app, s.physics,
                         s.physicsWorld, s.renderer, s.audio, s.ui, s.video};
    for (const void* service : all) EXPECT_NE(service, nullptr);
}

TEST(Services, AnEngineOnItsOwnHasEveryServiceHeadless) {
    auto e = test::MakeEngine();
    ExpectEveryServiceInstalled(e->services);
    EXPECT_TRUE(e->services.renderer->Headless());
}

TEST(Services, AHeadlessHostHasEveryServiceWithTheRendererWithoutAWindow) {
    HostDef def;
    def.echoLog = false;
    Host host(def);
    ExpectEveryServiceInstalled(host.GetEngine().services);
    EXPECT_TRUE(host.GetEngine().services.renderer->Headless());
}

}  // namespace
}  // namespace lt
