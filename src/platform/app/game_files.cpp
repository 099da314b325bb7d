#include "platform/app/game_files.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/level/path_inside.h"

namespace lt {

namespace {
namespace fs = std::filesystem;

bool HoldsTheGame(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "levels", ec) && fs::is_directory(dir / "assets", ec);
}

std::string FindRoot() {
    if (const char* env = std::getenv("LINTARA_ROOT"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        fs::path dir = base;
        SDL_free(base);
        for (; !dir.empty(); dir = dir.parent_path()) {
            if (HoldsTheGame(dir)) return dir.lexically_normal().string();
            if (dir == dir.parent_path()) break;
        }
    }
    return ".";
}

std::string& Assets() {
    static std::string root = GameRoot() + "/assets";
    return root;
}
}  // namespace

const std::string& GameRoot() {
    static const std::string root = FindRoot();
    return root;
}

std::string LevelsDir() { return GameRoot() + "/levels"; }

const std::string& AssetRoot() { return Assets(); }
void SetAssetRoot(std::string root) { Assets() = std::move(root); }

std::string AssetPath(std::string_view relative) {
    // An absolute path comes from code (tests, tools): level files cannot hold one, the
    // loader refuses it. A relative path climbing out of assets/ names no asset, and the
    // caller reports it as missing.
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return PathInside(Assets(), relative).value_or(std::string());
}

}  // namespace lt
