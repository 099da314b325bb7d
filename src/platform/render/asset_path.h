#pragma once
// Where the game's files live: textures, meshes and sounds are named relative to assets/.
#include <string>
#include <string_view>

namespace lt {

// The assets folder: set by the runner, else $LINTARA_ASSETS, else ./assets when it
// exists, else the source tree's assets/ (tests and tools run from the build folder).
const std::string& AssetRoot();
void SetAssetRoot(std::string root);
// `relative` under the assets folder; an absolute path is kept as it is.
std::string AssetPath(std::string_view relative);

}  // namespace lt
