// Hostile level files: nesting deep enough to run a recursive loader out of stack, values
// big enough to flood the log, and paths that lead out of the game's folders.
#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "platform/app/game_files.h"
#include "../scene/probe.h"

namespace lt::test {
namespace {

// Gives the text of the LevelError, or an empty text when the level loads. The file argument is
// the name that messages begin with.
std::string LoadError(const std::string& json, const std::string& file = "levels/9.json") {
    auto e = MakeEngine();
    try {
        LoadLevelText(json, file, e->services);
    } catch (const LevelError& err) {
        return err.what();
    }
    // The empty text stands for success, and the tests compare with it where a level must load.
    return "";
}

// `depth` objects, each the only child of the one before.
std::string NestedChildren(int depth) {
    // The innermost object gets an empty child list. Depth 2 gives {"objects": [{"name": "N",
    // "children": [{"name": "N", "children": []}]}]}: two openings, two closings, then the end of
    // the outer list.
    std::string json = R"({"objects": [)";
    for (int i = 0; i < depth; ++i) json += R"({"name": "N", "children": [)";
    for (int i = 0; i < depth; ++i) json += "]}";
    return json + "]}";
}

// The value goes in as raw JSON, so a caller passes a list as it is and a text with its own
// quotes.
std::string WithProbeNumber(const std::string& value) {
    return R"({"objects": [{"name": "A", "components": [{"type": "Probe", "number": )" + value + "}]}]}";
}

TEST(LevelLimits, DeepNestingIsRefusedNamingTheFile) {
    const std::string error = LoadError(NestedChildren(7000));
    // Searching backwards from position 0 can match only at the very start, so this checks a
    // prefix.
    EXPECT_EQ(error.rfind("levels/9.json: ", 0), 0u) << error.substr(0, 300);
    EXPECT_NE(error.find("objects nest deeper than 64 levels"), std::string::npos) << error.substr(0, 300);
    // A path of 7000 names "N" joined by slashes would take 13,999 characters, so the message
    // cannot carry the full depth.
    EXPECT_LT(error.size(), 400u);
    // The deepest tree allowed still loads.
    EXPECT_EQ(LoadError(NestedChildren(64)), "");
}

// Each case brings an oversized value into the message by a different way: as a field's value, a
// name, a key, a link or part of a path.
TEST(LevelLimits, ErrorsQuoteOnlyAnExcerptOfTheValue) {
    struct Case {
        const char* name;
        std::string json;
        std::string expect;
    };
    const std::string huge(5'000'000, 'x');
    // The expected texts stop after a few x, which leaves the length of the excerpt open; the size
    // check below bounds it. The slash is what gets the huge name refused, as the same name
    // without one, in the last case, gets as far as its child B. That case expects the end of the
    // path, so the shortening must keep the part that names the failing object.
    const Case cases[] = {
        {"deep list in a number field", WithProbeNumber(std::string(47000, '[') + std::string(47000, ']')),
         "field \"number\": expected a number, got [[[[…]]]]"},
        {"huge text in a number field", WithProbeNumber("\"" + huge + "\""), "field \"number\": expected a number, got \"xxx"},
        {"huge object name", R"({"objects": [{"name": ")" + huge + R"(/"}]})", "object name \"xxx"},
        {"huge unknown key", R"({"objects": [{"name": "A", ")" + huge + R"(": 1}]})", "object \"A\": unknown key \"xxx"},
        {"huge link target", R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": ")" + huge + R"("}]}]})",
         "links to \"xxx"},
        {"huge text cut off unclosed", R"({"objects": [{"name": ")" + huge, "levels/9.json: not valid JSON"},
        {"huge parent name", R"({"objects": [{"name": ")" + huge + R"(", "children": [{"name": "B", "layer": 99}]}]})",
         "x/B\": layer 99 is not in 0..31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = LoadError(c.json);
        // The printed message is cut as well, so a failure here does not itself flood the output.
        EXPECT_NE(error.find(c.expect), std::string::npos) << error.substr(0, 400);
        EXPECT_LT(error.size(), 600u) << error.substr(0, 400);
    }
}

// A fresh folder for one test: a level folder with one part in it, and secret.json one step above,
// where no include may reach.
struct LevelFolder {
    // The test's name keeps two tests out of each other's folder. It is known only while a test
    // runs, so make a LevelFolder inside a test body.
    std::string dir = ::testing::TempDir() + "/lintara_paths_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    LevelFolder() {
        // Clears what an earlier run or case left; a folder that does not exist yet is no error.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/levels/parts");
        // A valid level, so an include that did reach it would load and be noticed, not fail for
        // some other reason.
        std::ofstream(dir + "/secret.json") << R"({"objects": [{"name": "Secret"}]})";
        std::ofstream(dir + "/levels/parts/hud.json") << R"({"objects": [{"name": "Hud"}]})";
    }
    // Takes the inside of the objects list. Each call overwrites 3.json, so only the last level
    // written exists.
    std::string Level(const std::string& objects) {
        std::ofstream(dir + "/levels/3.json") << R"({"objects": [)" + objects + "]}";
        return dir + "/levels/3.json";
    }
};

TEST(LevelLimits, IncludesStayInsideTheLevelFolder) {
    struct Case {
        const char* include;
        const char* error;  // "" when it loads
    };
    // Two dots alone are no reason to refuse: parts/../parts/hud.json ends inside the folder and
    // loads, while parts/../../secret.json goes up once more than it went down.
    const Case cases[] = {
        {"parts/hud.json", ""},
        {"parts/../parts/hud.json", ""},
        {"../secret.json", "objects[0] field \"include\": \"../secret.json\" is not a file inside the level folder"},
        {"parts/../../secret.json", "is not a file inside the level folder"},
        {"../../../../etc/passwd", "is not a file inside the level folder"},
        {"/etc/passwd", "is not a file inside the level folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.include);
        LevelFolder f;
        const std::string path = f.Level(std::string(R"({"include": ")") + c.include + "\"}");
        auto e = MakeEngine();
        try {
            auto scene = LoadLevelFile(path, e->services);
            // Reached only when the load succeeds, which is right just for the cases without an
            // expected error.
            EXPECT_EQ(c.error, std::string()) << "loaded";
            EXPECT_NE(scene->Find("Hud"), nullptr);
        } catch (const LevelError& err) {
            const std::string what = err.what();
            // An empty text is found in any message, so the search below would let a case pass
            // that should have loaded.
            EXPECT_NE(std::string(c.error), "") << what;
            EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
            EXPECT_NE(what.find(c.error), std::string::npos) << what;
        }
    }
    // An include inside an include is relative to its own file and held to the same folder.
    LevelFolder f;
    // Counted from levels/parts, two steps up lead to the folder that holds secret.json, so the
    // include names a real file and is refused for its place.
    std::ofstream(f.dir + "/levels/parts/outer.json") << R"({"objects": [{"include": "../../secret.json"}]})";
    const std::string path = f.Level(R"({"include": "parts/outer.json"})");
    auto e = MakeEngine();
    try {
        LoadLevelFile(path, e->services);
        ADD_FAILURE() << "loaded a file outside the level folder";
    } catch (const LevelError& err) {
        EXPECT_NE(std::string(err.what()).find("parts/outer.json: objects[0] field \"include\": \"../../secret.json\""), std::string::npos)
            << err.what();
    }
}

TEST(LevelLimits, AssetPathsStayInsideAssets) {
    struct Case {
        const char* component;
        const char* error;  // "" when it loads
    };
    // An empty path is allowed and means no climb to check. models/../../x.obj goes down one step
    // and up two, which ends one step above assets/.
    const Case cases[] = {
        {R"({"type": "Image", "sprite": "icons/crowbar.png"})", ""},
        {R"({"type": "Image", "sprite": ""})", ""},
        {R"({"type": "Image", "sprite": "/etc/passwd"})", "component 0 (Image) field \"sprite\": \"/etc/passwd\" is not a path inside assets/"},
        {R"({"type": "AudioSource", "clip": "../../secret.wav"})", "component 0 (AudioSource) field \"clip\": \"../../secret.wav\" is not a path"},
        {R"({"type": "MeshRenderer", "mesh": "models/../../x.obj"})", "(MeshRenderer) field \"mesh\""},
        {R"({"type": "MaterialDef", "name": "m", "texture": "/tmp/x.png"})", "(MaterialDef) field \"texture\""},
        {R"({"type": "ParticleSystem", "texture": "../x.png"})", "(ParticleSystem) field \"texture\""},
        {R"({"type": "MeshCollider", "mesh": "/x.obj"})", "(MeshCollider) field \"mesh\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const std::string error = LoadError(std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}");
        // Looks at the first character, which is zero for an empty text, so cases that must load
        // take the other branch.
        if (*c.error) {
            EXPECT_EQ(error.rfind("levels/9.json: object \"A\" ", 0), 0u) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        } else {
            EXPECT_EQ(error, "");
        }
    }
    // Code that climbs out of assets/ gets no file at all.
    EXPECT_EQ(AssetPath("../CMakeLists.txt"), "");
    // The first two dots only undo sounds/, the second pair leaves assets/. The next path undoes
    // sounds/ and goes down into icons/, and comes back without the detour.
    EXPECT_EQ(AssetPath("sounds/../../CMakeLists.txt"), "");
    EXPECT_EQ(AssetPath("sounds/../icons/crowbar.png"), AssetRoot() + "/icons/crowbar.png");
}

}  // namespace
}  // namespace lt::test
