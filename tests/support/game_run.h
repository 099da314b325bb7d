#pragma once
// Runs the game binary itself headless with a script, in a scratch data folder, and reads
// back what it left: scene dumps and the settings file (with the sqlite3 client, as a
// developer looks at it).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "persistence/keys.h"
#include "platform/app/game_files.h"
#include "platform/loop/log.h"
#include "platform/store/store.h"

namespace lt::test {

class GameRun {
public:
    GameRun() {
        char name[] = "/tmp/lintara-run-XXXXXX";
        if (mkdtemp(name)) dir_ = name;
    }
    ~GameRun() {
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    const std::string& dir() const { return dir_; }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

    // Runs a level (1 unless given) for `seconds` with the script; "DIR" in it stands for
    // the data folder. `options` go on the command line too (`--seed 7`). Returns the exit
    // code; the output goes to run.log, the scene at the end to end.json.
    int Run(std::string script, double seconds, int level = 1, const std::string& options = "") {
        for (std::size_t at; (at = script.find("DIR")) != std::string::npos;) script.replace(at, 3, dir_);
        std::ofstream(Path("script.txt")) << script;
        return RunWith(Path("script.txt"), seconds, level, options);
    }
    // The same with a script file beside the game (a path relative to the game folder).
    int RunFile(const std::string& script, double seconds, int level = 1, const std::string& options = "") {
        return RunWith(GameRoot() + "/" + script, seconds, level, options);
    }
    // Writes into the data folder's store before a run, as earlier starts left it.
    void Prepare(const std::function<void(Store&)>& write) const {
        lt::Log log;
        log.echo = false;
        auto store = OpenFileStore(Path("settings.db"), log);
        write(*store);
        store->Commit();
        EXPECT_TRUE(log.Lines().empty());
    }
    // As a player who agreed to the privacy policy at an earlier start: the main menu's
    // intro film then gives way to a tap.
    void Agreed() const {
        Prepare([](Store& store) {
            store.SetString(keys::kPrivacyPolicy, "Yes");
            store.SetString(keys::kLanguage, "EN");  // agreeing stores the language too
        });
    }
    std::string Log() const {
        std::ifstream in(Path("run.log"));
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A statement through the sqlite3 client; its output, or "" when there is no client.
    std::string Sql(const std::string& sql) const {
        const std::string command = "sqlite3 " + Path("settings.db") + " \"" + sql + "\" 2>&1";
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            char buf[512];
            while (std::fgets(buf, sizeof buf, p)) out += buf;
            pclose(p);
        }
        return out;
    }
    static bool HaveSqliteClient() { return std::system("command -v sqlite3 > /dev/null 2>&1") == 0; }

private:
    int RunWith(const std::string& scriptPath, double seconds, int level, const std::string& options) {
        const std::string command = std::string(LINTARA_BINARY) + " --headless --level " + std::to_string(level) +
                                    " --seconds " + std::to_string(seconds) + " --levels " + GameRoot() + "/levels --data " +
                                    dir_ + " --script " + scriptPath + " --dump " + Path("end.json") + " " + options +
                                    " > " + Path("run.log") + " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string dir_;
};

// One dump, with the objects found by path.
class Dump {
public:
    explicit Dump(const std::string& path) {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("no dump at " + path);
        json_ = nlohmann::json::parse(in);
    }
    const nlohmann::json& Object(const std::string& path) const {
        for (const auto& o : json_["objects"])
            if (o["path"] == path) return o;
        throw std::runtime_error("the dump has no object " + path);
    }
    // By name, for objects that change parents (the items).
    const nlohmann::json& Named(const std::string& name) const {
        for (const auto& o : json_["objects"])
            if (o["name"] == name) return o;
        throw std::runtime_error("the dump has no object named " + name);
    }
    const nlohmann::json& Fields(const std::string& path, const std::string& type) const {
        for (const auto& c : Object(path)["components"])
            if (c["type"] == type) return c["fields"];
        throw std::runtime_error("the dump has no " + type + " on " + path);
    }
    int Level() const { return json_["level"].get<int>(); }
    // The clips heard so far, in the order they started.
    std::vector<std::string> Heard() const {
        std::vector<std::string> clips;
        for (const auto& s : json_["sounds"]) clips.push_back(s["clip"].get<std::string>());
        return clips;
    }
    bool Shown(const std::string& path) const { return Object(path)["activeSelf"].get<bool>(); }
    float Pos(const std::string& path, int axis) const { return Object(path)["position"][axis].get<float>(); }

private:
    nlohmann::json json_;
};

}  // namespace lt::test
