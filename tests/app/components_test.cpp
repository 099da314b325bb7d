// The game's registration: one function per module, every name once, and every component
// type a level file names is one the game registers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/components.h"
#include "platform/app/game_files.h"
#include "platform/scene/registry.h"

namespace lt {
namespace {

// Exists only to give the registry a name to clash on.
class Dummy : public Component {
public:
    LT_COMPONENT_TYPE(Dummy)
};

TEST(Registry, RefusesASecondTypeUnderATakenName) {
    ComponentRegistry registry;
    registry.Add<Dummy>();
    try {
        registry.Add<Dummy>();
        // Reached only if the second Add returns normally; an exception of another type escapes
        // the catch and fails the test too.
        FAIL() << "a second registration of Dummy was accepted";
    } catch (const DuplicateComponentType& e) {
        EXPECT_STREQ(e.what(), "component type \"Dummy\" is registered twice");
    }
    // The refused Add must leave the first registration standing.
    EXPECT_TRUE(registry.Has("Dummy"));
}

TEST(GameComponents, RegisterIntoAFreshRegistryOnceAndOnlyOnce) {
    ComponentRegistry registry;
    ASSERT_NO_THROW(RegisterGameComponents(registry));
    // The Boo was once left out, so no level could hold it.
    for (const char* name : {"ByyybYY", "DocherInvent", "GameOver", "Inventure", "ScremDark", "MenuGlav", "Plezz", "Camera", "Button"})
        EXPECT_TRUE(registry.Has(name)) << name;
    // Makes one of each type, so a factory filed under a name other than its component's own is
    // caught.
    for (const auto& [name, make] : registry.All()) EXPECT_STREQ(make()->TypeName(), name.c_str());
    // Comes last because it needs the registry already filled by the first call.
    EXPECT_THROW(RegisterGameComponents(registry), DuplicateComponentType);
}

// Walks the whole tree, so {"type": "A", "children": [{"type": "B"}]} gives A and B. A string
// under "type" counts whatever object holds it.
void CollectTypes(const nlohmann::json& j, std::set<std::string>& types) {
    if (j.is_object()) {
        if (j.contains("type") && j["type"].is_string()) types.insert(j["type"].get<std::string>());
        for (const auto& [key, value] : j.items())
            if (key != "type") CollectTypes(value, types);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectTypes(v, types);
    }
}

TEST(GameComponents, CoverEveryTypeTheLevelsName) {
    std::set<std::string> types;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LevelsDir())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        CollectTypes(nlohmann::json::parse(in), types);
    }
    // With no types collected, the loop below would pass without checking anything.
    ASSERT_FALSE(types.empty());
    // Asks the shared registry, not a local one, so the game's types must already be in it.
    for (const std::string& type : types) EXPECT_TRUE(ComponentRegistry::Instance().Has(type)) << type;
}

}  // namespace
}  // namespace lt
