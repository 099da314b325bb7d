// The order of one frame through the real loop with every module in place: fixed-step
// callbacks, the physics step and its trigger callbacks, every-frame callbacks, timed
// sequences, late callbacks, drawing, then the end of the frame (removals, the level
// change).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_components.h"
#include "platform/app/host.h"
#include "platform/loop/engine_module.h"
#include "platform/loop/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"
#include "platform/services/app.h"
#include "platform/services/services.h"

namespace lt {
namespace {

class FrameOrderProbe : public Component {
public:
    LT_COMPONENT_TYPE(FrameOrderProbe)
    bool leaves = false;  // removes "Doomed" and asks for level 1 in its second late callback
    void Fields(FieldVisitor& v) override { v("leaves", leaves); }
    void Say(const std::string& what) { Svc().log->Line(Object().name + " " + what); }
    void OnCreate() override { Say("create"); }
    void OnStart() override {
        Say("start");
        if (leaves) StartSequence(EveryFrame());
    }
    void OnFixedUpdate() override { Say("fixed"); }
    void OnUpdate() override { Say("update"); }
    void OnLateUpdate() override {
        Say("late");
        if (leaves && ++lates_ == 2) {
            Object().GetScene().Remove(*Object().GetScene().Find("Doomed"));
            Svc().app->LoadLevel(1);
        }
    }
    void OnTriggerEnter(Collider&) override { Say("trigger enter"); }
    void OnRemove() override { Say("remove"); }
    Sequence EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Say("sequence");
        }
    }

private:
    int lates_ = 0;
};
LT_TEST_COMPONENT(FrameOrderProbe)

// Stands for the drawing modules: says when the loop reaches it.
struct LoggingModule : EngineModule {
    Log* log = nullptr;
    void BeforeUpdate(Scene&) override { log->Line("module before update"); }
    void Draw(Scene&) override { log->Line("module draw"); }
    void EndFrame(Scene&) override { log->Line("module end of frame"); }
};

TEST(FrameOrder, StepsThenTriggersThenFramesThenSequencesThenLateThenDrawingThenTheEnd) {
    std::string dir = ::testing::TempDir() + "/lintara_frame_order";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A kinematic ball resting inside a trigger volume: the first physics step reports it.
    std::ofstream(dir + "/0.json") << R"({"objects": [
      {"name": "Zone", "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}]},
      {"name": "Ball", "components": [{"type": "SphereCollider", "radius": 0.5},
                                      {"type": "RigidBody", "isKinematic": true},
                                      {"type": "FrameOrderProbe", "leaves": true}]},
      {"name": "Doomed", "components": [{"type": "FrameOrderProbe"}]}]})";
    std::ofstream(dir + "/1.json") << R"({"objects": [{"name": "Next", "components": [{"type": "FrameOrderProbe"}]}]})";
    HostDef def;
    def.levelsDir = dir;
    def.echoLog = false;
    LoggingModule module;  // outlives the host, whose engine calls it while unloading
    Host host(def);
    Engine& e = host.GetEngine();
    module.log = &e.log;
    e.AddModule(module);
    e.LoadLevel(0);
    e.log.Clear();

    host.Frame(1.0f / 60);  // 1/60 s owes no fixed step of 0.02 s yet
    EXPECT_EQ(e.log.Lines(), (std::vector<std::string>{
        "Ball start", "Doomed start", "module before update", "Ball update", "Doomed update",
        "Ball late", "Doomed late", "module draw", "module end of frame"}));
    e.log.Clear();

    host.Frame(1.0f / 60);  // one fixed step, then the rest of the frame
    EXPECT_EQ(e.log.Lines(), (std::vector<std::string>{
        "Ball fixed", "Doomed fixed", "Ball trigger enter", "module before update", "Ball update", "Doomed update",
        "Ball sequence", "Ball late", "Doomed late", "module draw", "Doomed remove", "module end of frame",
        "Ball remove", "Next create"}));
    EXPECT_EQ(e.app.LevelIndex(), 1);
}

}  // namespace
}  // namespace lt
