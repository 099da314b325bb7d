#pragma once
// A small level given as JSON text, run headless through the whole engine (physics, sound
// and UI in place), for the world's components. Frames are one fixed step long by default.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/app/host.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "support/operations.h"

namespace lt::test::world {

class WorldLevel {
public:
    static constexpr float kStep = 0.02f;

    // `objects` is the text of the level's object list; `templates` of its template list.
    explicit WorldLevel(const std::string& objects, const std::string& templates = "", std::uint64_t seed = 1) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = ::testing::TempDir() + "/lintara_world_" + info->test_suite_name() + "_" + info->name();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ + "/1.json") << R"({"objects": [)" << objects << R"(], "templates": [)" << templates << "]}";
        HostDef d;
        d.levelsDir = dir_;
        d.echoLog = false;
        d.seed = seed;
        host_ = std::make_unique<Host>(d);
        host_->GetEngine().LoadLevel(1);
    }

    // Another level beside the first, for the ways from one level to the next.
    void AddLevel(int index, const std::string& objects) {
        std::ofstream(dir_ + "/" + std::to_string(index) + ".json") << R"({"objects": [)" << objects << "]}";
    }

    Engine& GetEngine() { return host_->GetEngine(); }
    Scene& GetScene() { return host_->GetScene(); }
    GameObject* Find(const std::string& path) { return GetScene().Find(path); }
    GameObject& Obj(const std::string& path) {
        GameObject* o = Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* t = Obj(path).GetComponent<T>();
        if (!t) throw std::runtime_error(std::string("no ") + T::kTypeName + " on " + path);
        return *t;
    }
    // Objects named `name` anywhere in the scene (copies included).
    int Count(const std::string& name) {
        int n = 0;
        for (auto& o : GetScene().Objects())
            if (o->name == name && !o->Removed()) ++n;
        return n;
    }
    GameObject* Last(const std::string& name) {
        GameObject* found = nullptr;
        for (auto& o : GetScene().Objects())
            if (o->name == name && !o->Removed()) found = o.get();
        return found;
    }

    void Frame(float dt = kStep) { host_->Frame(dt); }
    void Frames(int n, float dt = kStep) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    // Runs frames until `done` holds after one; false when `seconds` of game time passed first.
    bool RunUntil(const std::function<bool()>& done, double seconds, float dt = kStep) {
        const double end = Time() + seconds;
        while (Time() < end) {
            Frame(dt);
            if (done()) return true;
        }
        return false;
    }
    double Time() { return GetEngine().time.time; }
    double FixedTime() { return GetEngine().time.fixedTime; }
    const std::vector<std::string>& Lines() { return GetEngine().log.Lines(); }
    int LineCount(const std::string& line) {
        int n = 0;
        for (auto& l : Lines()) n += l == line;
        return n;
    }

    // Runs a component's operation by the name buttons use.
    static void Call(Component& c, const std::string& operation) { RunOperation(c, operation); }

private:
    std::string dir_;
    std::unique_ptr<Host> host_;
};

}  // namespace lt::test::world
