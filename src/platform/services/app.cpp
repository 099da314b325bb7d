#include "platform/services/app.h"

#include <filesystem>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "platform/loop/log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace lt {

std::string App::LevelPath(int index) const { return levelsDir_ + "/" + std::to_string(index) + ".json"; }

bool App::LevelExists(int index) const {
    std::error_code ec;
    return index >= 0 && std::filesystem::is_regular_file(LevelPath(index), ec);
}

std::string BuildSettings::Get(std::string_view name) const {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

BuildSettings BuildSettings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("build settings: cannot open " + path);
    BuildSettings s;
    try {
        nlohmann::json j = nlohmann::json::parse(in);
        for (auto& [k, v] : j.items()) {
            if (!v.is_string()) throw std::runtime_error("value of \"" + k + "\" is not a text");
            s.values[k] = v.get<std::string>();
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("build settings " + path + ": " + e.what());
    }
    return s;
}

bool App::OpenUrl(std::string_view url) {
    bool known = false;
    for (auto& [name, value] : settings_.values)
        if (value == url && (value.rfind("https://", 0) == 0 || value.rfind("http://", 0) == 0)) known = true;
    if (!known) {
        diag_.Line("open url refused, not a web address of the build settings: " + std::string(url));
        return false;
    }
    opened_.emplace_back(url);
    if (headless_) {
        diag_.Line("open url: " + std::string(url));
        return true;
    }
#ifdef __EMSCRIPTEN__
    // A new tab, which knows nothing of the game's page. The tap that asked for it was a
    // moment ago, so the browser counts it as the player's own and lets it open.
    EM_ASM({ window.open(UTF8ToString($0, $1), "_blank", "noopener,noreferrer"); }, url.data(), url.size());
    return true;
#else
    // No shell: the address is one argument of xdg-open and nothing else.
    std::string arg(url);
    char prog[] = "xdg-open";
    char* argv[] = {prog, arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        diag_.Line("open url: xdg-open could not be started for " + arg);
        return false;
    }
    // Reaped off the game thread, so each page opened leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
#endif
}

}  // namespace lt
