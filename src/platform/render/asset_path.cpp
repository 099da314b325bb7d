/*
 * Keeps one process-wide root folder, worked out on first use, and puts it in front of relative
 * names.
 */
#include "platform/render/asset_path.h"

#include <cstdlib>
#include <filesystem>

namespace lt {

namespace {
std::string& Root() {
    // The initialiser runs once, at the first call, so later changes to the environment or working
    // directory are not noticed. SetAssetRoot triggers it too, then overwrites the result.
    static std::string root = [] {
        if (const char* env = std::getenv("LINTARA_ASSETS"); env && *env) return std::string(env);
        std::error_code ec;
        if (std::filesystem::is_directory("assets", ec)) return std::string("assets");
        return std::string(LINTARA_SOURCE_DIR) + "/assets";
    }();
    return root;
}
}  // namespace

const std::string& AssetRoot() { return Root(); }
void SetAssetRoot(std::string root) { Root() = std::move(root); }

std::string AssetPath(std::string_view relative) {
    if (!relative.empty() && relative.front() == '/') return std::string(relative);
    return Root() + "/" + std::string(relative);
}

}  // namespace lt
