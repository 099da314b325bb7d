#pragma once
// Level files: one JSON file per level index, holding the object tree, each object's
// components with their field values, and templates to copy:
//   {"objects": [OBJECT...], "templates": [OBJECT...]}
//   OBJECT = {"name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//             "position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z],
//             "components": [{"type": "BoxCollider", "enabled": true, "size": [1,2,1]}],
//             "children": [OBJECT...]}
// Field values: numbers, bools, texts, [x,y] / [x,y,z] vectors, [r,g,b(,a)] or "#rrggbb"
// colours, lists, enum names, curves as [[time, value, inTangent, outTangent]...], and
// links as the object path from the level root ("Hero/Camera"), a template's name, or
// null. A component link takes the first component of its type on that object.
// In any list of objects, {"include": "1/hud.json"} puts the objects (and templates) of
// that file there, relative to the including file, so a level can be authored in parts.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/scene/scene.h"

namespace lt {

// Names the file, the object path and the field.
class LevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a whole level; throws LevelError and builds nothing on any problem.
std::unique_ptr<Scene> LoadLevelFile(const std::string& path, Services& services);
std::unique_ptr<Scene> LoadLevelText(const std::string& text, const std::string& nameForErrors, Services& services);

// Sets one field from a JSON value (used by the loader; links are not handled here).
// Throws std::runtime_error describing what was expected.
void ReadFieldValue(const nlohmann::json& value, const FieldRef& field);
// A JSON whole number that fits an int; anything else throws naming `what` was expected.
int WholeNumber(const nlohmann::json& value, const char* what);

// Errors quote what they found briefly: a 50 MB text or a value nested thousands deep
// becomes a line a person can read (and one that takes no deep recursion to write).
std::string Excerpt(const nlohmann::json& value);
// At most `bytes` bytes of `text` (not splitting a letter), "…" marking a cut.
std::string Clipped(std::string_view text, std::size_t bytes);
// A text in double quotes, cut short with "…" when long.
std::string Quoted(std::string_view text);
// An object path in double quotes; a long one keeps its end, where the problem is.
std::string QuotedPath(std::string_view path);

}  // namespace lt
