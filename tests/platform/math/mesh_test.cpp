#include <gtest/gtest.h>

#include "platform/math/mesh_data.h"

namespace lt::test {
namespace {

struct ShapeCase {
    const char* name;
    Vec3 size;  // of the bounds
};

class Primitive : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Primitive, HasItsSizeAndFacesOutward) {
    const MeshData& m = GetMesh(GetParam().name);
    Vec3 size = m.boundsMax - m.boundsMin;
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
    ASSERT_EQ(m.subMeshes.size(), 1u);
    EXPECT_EQ(m.subMeshes[0].count, m.indices.size());
    // The renderer culls clockwise-from-outside back faces: every front face must point
    // away from the middle (or up, for the flat shapes).
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        Vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position, c = m.vertices[m.indices[i + 2]].position;
        Vec3 face = Cross(b - a, c - a);
        if (face.Length() < 1e-7f) continue;  // the poles' slivers
        Vec3 outward = m.vertices[m.indices[i]].normal;
        ASSERT_GT(Dot(face, outward), 0) << GetParam().name << " triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Primitive,
                         ::testing::Values(ShapeCase{"box", {1, 1, 1}}, ShapeCase{"plane", {10, 0, 10}}, ShapeCase{"quad", {1, 1, 0}},
                                           ShapeCase{"sphere", {1, 1, 1}}, ShapeCase{"capsule", {1, 2, 1}},
                                           ShapeCase{"cylinder", {1, 2, 1}}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST(BoxMesh, CornersSitHalfAUnitOutAlongTheirNormals) {
    const MeshData& box = GetMesh("box");
    for (const Vertex& v : box.vertices) EXPECT_NEAR(Dot(v.position, v.normal), 0.5f, 1e-5f);
}

TEST(ObjFile, ReadsPolygonsIntoTrianglesMirroredIntoTheWorld) {
    // A unit square in the file's x-y plane facing the file's +z, as a right-handed tool
    // writes it (counter-clockwise seen from the front), then a triangle with its own material.
    const char* text =
        "# test\n"
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
        "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
        "vn 0 0 1\n"
        "usemtl a\n"
        "f 1/1/1 2/2/1 3/3/1 4/4/1\n"
        "usemtl b\n"
        "f -4 -3 -2\n";
    MeshData m = ParseObj(text, "square.obj");
    ASSERT_EQ(m.subMeshes.size(), 2u);
    EXPECT_EQ(m.subMeshes[0].count, 6u);
    EXPECT_EQ(m.subMeshes[1].first, 6u);
    EXPECT_EQ(m.subMeshes[1].count, 3u);
    EXPECT_FLOAT_EQ(m.boundsMin.x, -1);  // x is mirrored
    EXPECT_FLOAT_EQ(m.boundsMax.x, 0);
    // The mirrored square still faces its normal, and the flat-shaded triangle gets one.
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const Vertex &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]], &c = m.vertices[m.indices[i + 2]];
        EXPECT_GT(Dot(Cross(b.position - a.position, c.position - a.position), a.normal), 0) << "triangle " << i / 3;
    }
    EXPECT_EQ(m.vertices[m.indices[0]].uv, Vec2(0, 0));
}

TEST(ObjFile, ErrorsNameTheFileAndLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"v 0 0 0\nv 1 0 0\nf 1 2 3\n", "bad.obj:3: index 3 out of range"},
        {"v 0 0 x\n", "bad.obj:1: expected a number, found 'x'"},
        {"v 0 0 0\nv 1 0 0\nf 1 2\n", "bad.obj:3: a face needs at least three corners"},
        {"# nothing\n", "bad.obj: no faces"},
    };
    for (const Case& c : cases) {
        try {
            ParseObj(c.text, "bad.obj");
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const MeshError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

TEST(ObjFile, AMissingFileNamesTheMesh) {
    try {
        GetMesh("models/not_there.obj");
        FAIL();
    } catch (const MeshError& e) {
        EXPECT_NE(std::string(e.what()).find("mesh 'models/not_there.obj': cannot open"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace lt::test
