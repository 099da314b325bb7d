#pragma once
// A small level given as JSON text, run headless through the whole engine (physics, sound
// and UI included), for the world's components. Tests change tuned fields after loading,
// before the first frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/host.h"
#include "platform/audio/audio.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"

namespace lt::test::world {

class SmallLevel {
public:
    // The level is stored as `index`.json beside the given other files (name, text).
    explicit SmallLevel(const std::string& json, std::uint64_t seed = 1, int index = 1,
                        const std::vector<std::pair<std::string, std::string>>& others = {}) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = ::testing::TempDir() + "/lintara_world_" + name;
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ + "/" + std::to_string(index) + ".json") << json;
        for (const auto& [file, text] : others) std::ofstream(dir_ + "/" + file) << text;
        HostDef d;
        d.levelsDir = dir_;
        d.echoLog = false;
        d.seed = seed;
        host_ = std::make_unique<Host>(d);
        host_->GetEngine().LoadLevel(index);
    }
    ~SmallLevel() { std::filesystem::remove_all(dir_); }

    Host& GetHost() { return *host_; }
    Engine& GetEngine() { return host_->GetEngine(); }
    GameObject& Obj(const std::string& path) {
        GameObject* o = host_->GetScene().Find(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* t = Obj(path).GetComponent<T>();
        if (!t) throw std::runtime_error(std::string("no ") + T::kTypeName + " on " + path);
        return *t;
    }
    bool Shown(const std::string& path) { return Obj(path).ActiveInHierarchy(); }
    Audio& Sound() { return *GetEngine().services.audio; }

    void Frame(float dt = 1.0f / 60) { host_->Frame(dt); }
    double FixedTime() { return GetEngine().time.fixedTime; }
    // Runs exactly one more fixed step (frames shorter than a step).
    void Step() {
        const double before = FixedTime();
        while (FixedTime() == before) Frame(0.005f);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) Step();
    }
    // Runs until `done` holds after a step; false when `seconds` of fixed-step time passed first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const double end = FixedTime() + seconds;
        while (FixedTime() < end) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // Runs frames of `dt` for `seconds` of frame time.
    void Run(double seconds, float dt = 1.0f / 60) {
        const double end = host_->Elapsed() + seconds - 1e-6;
        while (host_->Elapsed() < end) Frame(dt);
    }
    // Runs a component's operation by the name buttons use.
    static void Call(Component& c, const std::string& operation) {
        OperationList ops;
        c.Operations(ops);
        for (auto& op : ops.ops)
            if (operation == op.name) return op.call();
        throw std::runtime_error(std::string(c.TypeName()) + " has no operation " + operation);
    }
    // How many times the sound calls recorded so far include `call` ("play x.wav").
    int Calls(const std::string& call) {
        int n = 0;
        for (const std::string& c : Sound().Calls()) n += c == call;
        return n;
    }

private:
    std::string dir_;
    std::unique_ptr<Host> host_;
};

}  // namespace lt::test::world
