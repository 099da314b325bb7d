/*
 * Wires an engine to the harness's own physics module with a fixed step of kDt and no log echo,
 * loads scenes from a bare JSON array of objects, and writes trigger events to the log.
 */
#include "test_components.h"
#include "physics_fixture.h"

#include "platform/loop/log.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace lt::test {

LT_TEST_COMPONENT(TriggerRecorder)

void TriggerRecorder::Say(const char* what, Collider& other) {
    Svc().log->Line(Object().name + " " + what + " " + other.Object().name);
}

PhysicsHarness::PhysicsHarness() {
    EngineDef def;
    def.echoLog = false;
    engine = std::make_unique<Engine>(std::move(def));
    engine->time.fixedDelta = kDt;
    engine->services.physics = &physics;
    engine->services.physicsWorld = &physics;
    engine->AddModule(physics);
}

void PhysicsHarness::Load(const std::string& objectsJson) {
    engine->SetScene(LoadLevelText("{\"objects\": " + objectsJson + "}", "physics_test.json", engine->services));
}

GameObject& PhysicsHarness::Find(const std::string& path) {
    GameObject* o = engine->GetScene().Find(path);
    // Throwing here ends the test with the wrong path in the message, so callers can use the
    // reference unchecked.
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

}  // namespace lt::test
