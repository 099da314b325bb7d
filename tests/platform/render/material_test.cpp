/*
 * Loads small JSON levels into the headless RenderWorld and checks which material each renderer
 * ends up drawing. DrawnMaterial gives the result, MaterialAt gives a renderer a copy of its own
 * to edit, SharedMaterialAt still reads the level's named one, and SetMaterial changes the name in
 * a slot. The Room tests read materials straight after loading, while the last test runs frames
 * first because it also reads the engine's messages.
 */
#include <gtest/gtest.h>

#include "platform/app/game_files.h"
#include "platform/level/level_loader.h"
#include "platform/render/mesh_renderer.h"
#include "render_fixture.h"

namespace lt::test {
namespace {

const char* kRoom = R"({"objects": [
  {"name": "Materials", "components": [
     {"type": "MaterialDef", "name": "Wall", "color": [0.5, 0.4, 0.3, 1], "texture": "textures/wall.png",
      "textureScale": [4, 2]},
     {"type": "MaterialDef", "name": "Screen", "lit": false, "emission": [0, 0.8, 0, 1]}]},
  {"name": "WallA", "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["Wall"]}]},
  {"name": "WallB", "components": [{"type": "MeshRenderer", "mesh": "box", "materials": ["Wall"]}]},
  {"name": "Plain", "components": [{"type": "MeshRenderer", "mesh": "sphere"}]}
]})";

struct Room : RenderWorld {
    Scene& scene;
    // The comma operator loads the level first and asks the engine for its scene second, so the
    // reference is to the loaded scene. The RenderWorld base is already built by then, so engine
    // exists.
    Room() : scene((LoadJson(*engine, kRoom), engine->GetScene())) {}
    MeshRenderer& R(const char* path) { return *scene.Find(path)->GetComponent<MeshRenderer>(); }
};

TEST(Materials, RenderersDrawTheLevelsNamedMaterials) {
    Room room;
    const Material& wall = room.R("WallA").DrawnMaterial(0);
    EXPECT_EQ(wall.color, Color(0.5f, 0.4f, 0.3f, 1));
    EXPECT_EQ(wall.texture, "textures/wall.png");
    EXPECT_EQ(wall.textureScale, Vec2(4, 2));
    EXPECT_EQ(wall.textureOffset, Vec2(0, 0));
    EXPECT_TRUE(wall.lit);
    // Nothing named: one white, lit slot.
    EXPECT_EQ(room.R("Plain").MaterialCount(), 1u);
    EXPECT_EQ(room.R("Plain").DrawnMaterial(0), Material{});
}

TEST(Materials, ChangingOneRenderersMaterialLeavesTheOthersAlone) {
    Room room;
    MeshRenderer& a = room.R("WallA");
    a.MaterialAt(0).color = Color(1, 0, 0);
    // This edits the copy made by the line above: both changes must show in the checks below, so a
    // second MaterialAt may not start again from the level's material.
    a.MaterialAt(0).textureOffset.x += 0.25f;
    EXPECT_EQ(a.DrawnMaterial(0).color, Color(1, 0, 0));
    EXPECT_EQ(a.DrawnMaterial(0).textureOffset, Vec2(0.25f, 0));
    EXPECT_EQ(a.DrawnMaterial(0).texture, "textures/wall.png");  // the rest is copied
    EXPECT_EQ(room.R("WallB").DrawnMaterial(0).color, Color(0.5f, 0.4f, 0.3f, 1));
    EXPECT_EQ(a.SharedMaterialAt(0).color, Color(0.5f, 0.4f, 0.3f, 1));
}

TEST(Materials, SetMaterialSwitchesAndAddsSlotsAndDropsTheOwnCopy) {
    Room room;
    MeshRenderer& a = room.R("WallA");
    a.MaterialAt(0).color = Color(1, 0, 0);
    a.SetMaterial(0, "Screen");
    EXPECT_FALSE(a.DrawnMaterial(0).lit);
    EXPECT_EQ(a.DrawnMaterial(0).emission, Color(0, 0.8f, 0, 1));
    // An index equal to the slot count adds a slot, so 1 is accepted here with one slot in use.
    // Index 5 would leave a gap after two slots and throws.
    a.SetMaterial(1, "Wall");
    EXPECT_EQ(a.MaterialCount(), 2u);
    EXPECT_EQ(a.materials, (std::vector<std::string>{"Screen", "Wall"}));
    EXPECT_THROW(a.SetMaterial(5, "Wall"), std::out_of_range);
    try {
        // MaterialAt never adds a slot, unlike SetMaterial: index 2 with two slots throws.
        a.MaterialAt(2);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_EQ(std::string(e.what()), "MeshRenderer on 'WallA': material 2 of 2 material slots");
    }
}

TEST(Materials, WrongNamesInTheLevelAreReportedAtStartAndDrawPlain) {
    RenderWorld w;
    LoadJson(*w.engine, R"({"objects": [
      {"name": "Statue", "components": [{"type": "MeshRenderer", "mesh": "models/none.obj", "materials": ["Velvet"]}]}]})");
    w.Frames(3);
    MeshRenderer& r = *w.engine->GetScene().Find("Statue")->GetComponent<MeshRenderer>();
    EXPECT_EQ(r.Mesh(), nullptr);
    EXPECT_EQ(r.DrawnMaterial(0), Material{});
    // Three frames have run, yet each problem stands in the log once, the mesh before the
    // material.
    EXPECT_EQ(Joined(w.engine->diag.Lines()),
              "MeshRenderer on 'Statue': mesh 'models/none.obj': cannot open " + AssetPath("models/none.obj") + "\n"
              "MeshRenderer on 'Statue': no material named 'Velvet'\n");
}

}  // namespace
}  // namespace lt::test
