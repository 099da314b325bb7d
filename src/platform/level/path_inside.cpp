#include "platform/level/path_inside.h"

#include <filesystem>

namespace lt {

std::optional<std::string> PathInside(const std::string& root, std::string_view relative) {
    namespace fs = std::filesystem;
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path rel(relative);
    if (rel.has_root_path()) return std::nullopt;
    // Lexically, so "a/../../x" counts as leaving even when a/ does not exist.
    const fs::path normal = rel.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    if (normal.empty() || normal == ".") return root;
    return (fs::path(root) / normal).string();
}

}  // namespace lt
