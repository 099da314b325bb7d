#pragma once
// Where the game's own files are: the one folder that holds levels/ and assets/.
//   $LINTARA_ROOT when it is set;
//   else the first folder holding both, from the program's own folder upwards (a build
//   folder inside the source tree finds the tree, an installed game its own folder);
//   else the current folder.
// Textures, meshes, sounds and fonts are named relative to assets/.
#include <string>
#include <string_view>

namespace lt {

const std::string& GameRoot();
std::string LevelsDir();  // GameRoot()/levels

const std::string& AssetRoot();  // GameRoot()/assets unless set
void SetAssetRoot(std::string root);
// `relative` under the assets folder, "" when it climbs out of it; an absolute path (from
// code, never from a level file) is kept as it is.
std::string AssetPath(std::string_view relative);

}  // namespace lt
