/*
 * Loads small levels and checks what comes out: the message for a broken level, resolved links,
 * copies of objects, the scene dump and included files. Most tests build an engine with
 * MakeEngine, put a level into it with LoadJson and look objects up by their slash-separated path.
 * Broken levels go through LoadError or a try block, since the loader reports a problem by
 * throwing LevelError. The include test writes real files to the temp folder, because an include
 * is looked up beside the file that names it.
 */
#include <filesystem>
#include <fstream>

#include "engine_fixture.h"
#include "platform/level/scene_dump.h"
#include "../scene/probe.h"

namespace lt::test {
namespace {

// Gives the text of the LevelError that the load throws, or an empty text when the level loads.
// Any other exception passes through and fails the test.
std::string LoadError(const std::string& json) {
    auto e = MakeEngine();
    try {
        LoadLevelText(json, "levels/9.json", e->services);
    } catch (const LevelError& err) {
        return err.what();
    }
    // No expected message is found in an empty text, so a case that loads by mistake fails its
    // check.
    return "";
}

TEST(LevelFile, BrokenFilesNameTheFileObjectAndField) {
    struct Case { const char* json; const char* expect; };
    // The big numbers are chosen to look valid if they were cut short: 4294967297 is 2^32 + 1 and
    // would wrap to 1 in 32 bits, a fine sort order and the index of SolidColor. 1e300 and -1e39
    // fit a double but lie beyond a float's largest value, about 3.4e38.
    const Case cases[] = {
        {R"({"objects": [)", "levels/9.json: not valid JSON"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "levels/9.json: object \"A\" component 0: unknown component type \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "colour": 1}]}]})", "object \"A\" component 0 (Probe): unknown field \"colour\""},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "number": "x"}]}]}]})", "object \"A/B\" component 0 (Probe) field \"number\": expected a number, got \"x\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "Ghost"}]}]})", "field \"other\": links to \"Ghost\", which is not in the level"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "peer": "B"}]}, {"name": "B"}]})", "field \"peer\": links to \"B\", which has no Probe component"},
        {R"({"objects": [{"name": "A", "layer": 40}]})", "layer 40 is not in 0..31"},
        {R"({"objects": [{"name": "A", "layer": 2.5}]})", "object \"A\": expected a layer 0..31, got 2.5"},
        {R"({"objects": [{"name": "A", "tag": 7}]})", "object \"A\": \"tag\" must be a text, got 7"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Canvas", "sortOrder": 4294967297}]}]})",
         "field \"sortOrder\": expected a whole number that fits 32 bits, got 4294967297"},
        {R"({"objects": [{"name": "A", "colour": 3}]})", "object \"A\": unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Camera", "clearFlags": 4294967297}]}]})",
         "field \"clearFlags\": expected one of Skybox, SolidColor, DepthOnly, Nothing (or 0..3), got 4294967297"},
        {R"({"objects": [{"name": "A", "components": [{"type": "CapsuleCollider", "direction": -5}]}]})",
         "field \"direction\": expected one of X, Y, Z (or 0..2), got -5"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "number": 1e300}]}]})",
         "field \"number\": expected a number within a float's range, got 1e+300"},
        {R"({"objects": [{"name": "A", "position": [0, -1e39, 0]}]})", "expected a vector [x,y,z] within a float's range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe"}, {"type": "Button", "onClick": ["A:Probe.Prod"]}]}]})",
         "levels/9.json: Button \"A\" onClick entry \"A:Probe.Prod\": Probe on \"A\" has no operation \"Prod\"; it has: Poke"},
    };
    // The streamed LoadError runs only when the check fails, to print the message the level really
    // gave.
    for (const Case& c : cases) EXPECT_NE(LoadError(c.json).find(c.expect), std::string::npos) << LoadError(c.json);
}

TEST(LevelFile, ABrokenLevelLeavesTheCurrentOneRunning) {
    auto e = MakeEngine();
    LoadJson(*e, R"({"objects": [{"name": "Kept", "components": [{"type": "Probe", "logUpdates": false}]}]})");
    EXPECT_THROW(e->LoadLevel(77), LevelError);  // no such file
    // The scene is asked for again after the throw, so a current scene swapped for a new one would
    // be noticed too.
    EXPECT_NE(e->GetScene().Find("Kept"), nullptr);
}

// "B/C" is a path from the root, "peer" names an object but resolves to its Probe, and one list
// may mix objects, null and templates.
TEST(LevelFile, LinksResolveToObjectsComponentsListsAndTemplates) {
    auto e = MakeEngine();
    LoadJson(*e, R"({
      "templates": [{"name": "Spark", "components": [{"type": "Probe", "label": "t"}]}],
      "objects": [
        {"name": "A", "components": [{"type": "Probe", "other": "B/C", "peer": "B", "list": ["B", null, "Spark"]}]},
        {"name": "B", "components": [{"type": "Probe", "logUpdates": false}], "children": [{"name": "C"}]}]})");
    auto* a = e->GetScene().Find("A")->GetComponent<Probe>();
    EXPECT_EQ(a->other.Get(), e->GetScene().Find("B/C"));
    EXPECT_EQ(a->peer.Get(), e->GetScene().Find("B")->GetComponent<Probe>());
    // The null entry keeps its place as an empty link, so Spark stays at index 2.
    ASSERT_EQ(a->list.size(), 3u);
    EXPECT_FALSE(a->list.items[1]);
    EXPECT_TRUE(a->list.items[2].Get()->IsTemplate());
    // A template is never created or run.
    for (auto& l : e->log.Lines()) EXPECT_EQ(l.find("Spark"), std::string::npos);
}

// A link whose target lies inside the copied tree must lead to the matching object of the copy;
// one that leads outside, here to Target, keeps its target. Without this, changing a copy's flame
// through its body would change the template's.
TEST(LevelFile, CopiesRemapInnerLinksAndKeepOuterOnes) {
    auto e = MakeEngine();
    LoadJson(*e, R"({
      "templates": [{"name": "Rocket", "components": [{"type": "Probe", "label": "body", "other": "Rocket/Flame", "peer": "Rocket/Flame"}],
                     "children": [{"name": "Flame", "components": [{"type": "Probe", "label": "flame", "other": "Target"}]}]}],
      "objects": [{"name": "Target"}]})");
    Scene& s = e->GetScene();
    GameObject& copy = s.Instantiate(*s.FindTemplate("Rocket"), {1, 2, 3}, Quat::Identity());
    auto* body = copy.GetComponent<Probe>();
    // Taken from the copy's own transform, so the checks compare with this copy's child and not
    // with the template's Flame.
    GameObject* flame = &copy.transform.Child(0)->Object();
    EXPECT_EQ(body->other.Get(), flame);                        // inner link: into the copy
    EXPECT_EQ(body->peer.Get(), flame->GetComponent<Probe>());  // component link too
    EXPECT_EQ(flame->GetComponent<Probe>()->other.Get(), s.Find("Target"));  // outer link stays
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.transform.Position(), Vec3(1, 2, 3));
    // Created at once, as the copy is active.
    EXPECT_EQ(e->log.Lines().back(), "Flame.flame create");
    // The template itself is untouched.
    EXPECT_EQ(s.FindTemplate("Rocket")->GetComponent<Probe>()->other.Get(), &s.FindTemplate("Rocket")->transform.Child(0)->Object());
}

TEST(LevelFile, DumpListsObjectsComponentsAndLinksByPath) {
    auto e = MakeEngine();
    LoadJson(*e, R"({"objects": [
      {"name": "A", "tag": "Player", "layer": 10, "position": [1, 2, 3], "rotation": [0, -90, 0],
       "components": [{"type": "Probe", "other": "A/B", "number": 33.6}], "children": [{"name": "B", "active": false}]}]})");
    auto d = DumpScene(e->GetScene(), 1);
    EXPECT_EQ(d["level"], 1);
    auto& a = d["objects"][0];
    EXPECT_EQ(a["path"], "A");
    EXPECT_EQ(a["tag"], "Player");
    EXPECT_EQ(a["layer"], 10);
    // The level says -90 degrees and the dump gives the same turn as -90 + 360 = 270.
    EXPECT_EQ(a["eulerAngles"][1], 270.0);
    EXPECT_EQ(a["components"][0]["type"], "Probe");
    EXPECT_EQ(a["components"][0]["fields"]["other"], "A/B");
    // A float holds 33.6 only roughly and widened to a double it would print as 33.599998 and more
    // digits, so the text is compared to see that the dump writes the short form.
    EXPECT_EQ(a["components"][0]["fields"]["number"].dump(), "33.6");
    // The dump's objects are one flat list, so child B is entry 1 and shows its place only by its
    // path.
    EXPECT_EQ(d["objects"][1]["path"], "A/B");
    EXPECT_EQ(d["objects"][1]["activeInHierarchy"], false);
}

}  // namespace
}  // namespace lt::test

namespace lt::test {
namespace {

// Hud takes the place of the include entry under Root, and the part's templates join those of the
// level. After links to Root/Hud, so links can be resolved only once the include has been put in.
TEST(LevelFile, IncludesPutAnotherFilesObjectsInPlace) {
    std::string dir = ::testing::TempDir() + "/lintara_include";
    std::filesystem::create_directories(dir + "/parts");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // loader opens it.
    std::ofstream(dir + "/5.json") << R"({"objects": [{"name": "Root", "children": [{"include": "parts/hud.json"}]},
                                                     {"name": "After", "components": [{"type": "Probe", "other": "Root/Hud"}]}]})";
    std::ofstream(dir + "/parts/hud.json") << R"({"objects": [{"name": "Hud"}], "templates": [{"name": "Icon"}]})";
    auto e = MakeEngine();
    auto scene = LoadLevelFile(dir + "/5.json", e->services);
    EXPECT_NE(scene->Find("Root/Hud"), nullptr);
    EXPECT_NE(scene->FindTemplate("Icon"), nullptr);
    EXPECT_EQ(scene->Find("After")->GetComponent<Probe>()->other.Get(), scene->Find("Root/Hud"));
    // A problem inside the included file names that file.
    std::ofstream(dir + "/parts/hud.json") << R"({"objects": [{"name": "Hud", "components": [{"type": "Nope"}]}]})";
    // Only the part has changed, to an unknown component type. The message names the part as the
    // file, yet the object's path still counts from the root of the including level.
    try {
        LoadLevelFile(dir + "/5.json", e->services);
        // Without this line a load that throws nothing would pass unnoticed.
        ADD_FAILURE() << "loaded a broken part";
    } catch (const LevelError& err) {
        EXPECT_NE(std::string(err.what()).find("parts/hud.json: object \"Root/Hud\""), std::string::npos) << err.what();
    }
}

}  // namespace
}  // namespace lt::test

namespace lt::test {
namespace {

// A type added in code only: copies leave it out, as nothing can make one by name.
class MadeInCode : public Component {
public:
    LT_COMPONENT_TYPE(MadeInCode)
    float number = 1;
    void Fields(FieldVisitor& v) override { v("number", number); }
};

// The source holds MadeInCode, first, second; the copy holds first, second. Entry 0 of the copy
// thus belongs to entry 1 of the source, and pairing by index would give the first Probe the
// number 99 in place of 3.
TEST(LevelFile, CopiesPairComponentsByTypeWhenOneIsMadeInCode) {
    auto e = MakeEngine();
    auto scene = e->NewScene();
    GameObject& src = scene->CreateObject("Source");
    src.SetActive(false);
    src.AddComponent<MadeInCode>().number = 99;  // first, so plain indices would pair it with a Probe
    Probe& a = src.AddComponent<Probe>();
    a.label = "first";
    a.number = 3;
    Probe& b = src.AddComponent<Probe>();
    b.label = "second";
    // The object has two Probes, so naming the object would not say which one is meant; the link
    // is bound to the component itself.
    b.peer.BindComponent(&b);  // the second Probe links itself
    // Only ownership moves here: src still refers to the same object, but the local scene must not
    // be used after this.
    e->SetScene(std::move(scene));
    GameObject& copy = e->GetScene().Instantiate(src);
    ASSERT_EQ(copy.Components().size(), 2u);
    // static_cast checks nothing; it holds because MadeInCode is left out and the two Probes keep
    // their order.
    auto* first = static_cast<Probe*>(copy.ComponentAt(0));
    auto* second = static_cast<Probe*>(copy.ComponentAt(1));
    EXPECT_EQ(first->label, "first");
    EXPECT_EQ(first->number, 3);
    EXPECT_EQ(second->label, "second");
    EXPECT_EQ(second->peer.Get(), second);  // the copy's own second Probe, not its first
}

}  // namespace
}  // namespace lt::test
