/*
 * Bakes models written as JSON and judges the meshes by measurement: signed volume, direction of
 * normals, bounds, colours, texture coordinates and morph offsets. Bake turns a JSON text into
 * content and hands back the mesh by value, and the two measuring functions then walk its index
 * list three entries at a time. The last tests turn to the error path and to the models in the
 * game's own content.
 */
#include "engine/assets/models/model.h"

#include <gtest/gtest.h>

#include "engine/assets/describe.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

class ModelTest : public WorldTest {
protected:
    // The counter gives each call in a test its own address, so a later model can't be answered
    // with an earlier one. Errors from loading or from Mesh() pass through to the caller.
    MeshData Bake(const std::string& json) {
        const std::string address = "test/model" + std::to_string(_files++);
        Content::AddFile(address, json);
        return LoadAsset<Model>(address)->Mesh();
    }

private:
    int _files = 0;
};

/// Is the true volume only if the mesh is closed and every triangle faces outwards.
float Volume(const MeshData& mesh) {
    // For a closed mesh the choice of point cancels out. One away from the origin makes a missing
    // or flipped face count even if its plane passes through the origin.
    const Vec3 apex{3, -5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]] - apex; };
        // Signed volume of the tetrahedron between apex and triangle: positive where the face
        // looks away from apex, negative where it looks towards it, so the sum keeps just the
        // inside.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

int NormalsFacingInwards(const MeshData& mesh) {
    int count = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i - i % 3 + n]]; };
        const Vec3 face = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // Written as a negated comparison so that NaN normals and triangles without area, whose
        // dot product is 0, are counted too.
        count += !(glm::dot(face, mesh.normals[mesh.indices[i]]) > 0);
    }
    return count;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    // Expected volumes come from geometry. The taper averages areas 4 and 2 over height 2, giving
    // 6; the capsule is a cylinder of length 2 plus a unit sphere, 2 Pi + 4 Pi / 3. The negative
    // scale and the mirror would turn triangles inside out if the winding were not reversed with
    // them.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.05, "axis": "x", "seams": true})", 7.97f},
        {R"({"box": 2, "round": 0.5, "bevel": 0.05})", 7.53f},
        {R"({"box": 2, "taper": [0.5, 1]})", 6},
        {R"({"box": 1, "at": [2, 0, 0], "turn": [10, 20, 30], "mirror": "x"})", 2},
        {R"({"scale": [-1, 2, 1], "shapes": [{"box": 1, "flat": true}]})", 2},
        {R"({"cylinder": [1, 2], "sides": 48, "axis": "z", "bevel": 0.02})", 2 * Pi},
        {R"({"cylinder": [1, 3, 0], "sides": 48})", Pi},
        {R"({"sphere": [1, 2, 3], "sides": 48})", 8 * Pi},
        {R"({"capsule": [1, 4], "sides": 48})", 10 * Pi / 3},
        {R"({"torus": [2, 0.5], "sides": 64})", Pi * Pi},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 48})", 3 * Pi},
        {R"({"outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "bevel": 0.02})", 5},
        {R"({"tube": [[0, 0, 0, 1], [0, 5, 0], [0, 10, 0]], "sides": 48})", 10.4f * Pi},
    };
    for (const auto& [json, volume] : cases) {
        SCOPED_TRACE(json);
        const MeshData mesh = Bake(json);
        // Round shapes are polygons, and one with 48 sides has about 0.3% less area than its
        // circle; bevels take a little more.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.015f);
        EXPECT_EQ(NormalsFacingInwards(mesh), 0);
    }
}

TEST_F(ModelTest, GroupsPlaceAndPaintTheirShapes) {
    const MeshData mesh = Bake(R"({"color": "#FF0000", "trim": true, "at": [0, 5, 0], "turn": [0, 90, 0], "shapes": [
        {"cylinder": [0.5, 2], "axis": "z", "at": [0, 0, 1]},
        {"box": 0.1, "at": [0, 0, 1], "color": "#0000FF", "trim": false}]})");

    // The quarter turn carries the local offset (0, 0, 1) to (1, 0, 0) before the group is raised
    // by 5. The small box lies inside the cylinder and leaves the bounds alone.
    EXPECT_NEAR(Distance(mesh.bounds.Center(), Vec3{1, 5, 0}), 0, 1e-4f);
    EXPECT_NEAR(mesh.bounds.Size().x, 2, 1e-4f);
    // Relies on vertices being stored in the order of the shapes: the first belongs to the
    // cylinder, which inherits from the group, the last to the box, which overrides it.
    EXPECT_EQ(mesh.colors.front(), Color::Hex(0xFF0000));
    EXPECT_EQ(mesh.colors.back(), Color::Hex(0x0000FF));
    EXPECT_EQ(mesh.trim.front(), 1);
    EXPECT_EQ(mesh.trim.back(), 0);
}

TEST_F(ModelTest, SeamsKeepAPatternFromSmearing) {
    const MeshData mesh = Bake(R"({"box": [1, 2, 3], "bevel": 0.1, "seams": true})");

    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto a = mesh.indices[i], b = mesh.indices[i + 1];
        EXPECT_LE(Distance(mesh.uv1[a], mesh.uv1[b]), Distance(mesh.positions[a], mesh.positions[b]) + 1e-4f);
    }
}

TEST_F(ModelTest, MorphMovesOnlyItsOwnShape) {
    const MeshData mesh = Bake(R"({"shapes": [{"box": 1}, {"box": 1, "at": [0, 4, 0], "morph": {"scale": 3}}]})");

    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    const std::vector<Vec3>& offsets = mesh.blendShapes[0].positionOffsets;
    ASSERT_EQ(offsets.size(), mesh.positions.size());
    EXPECT_EQ(offsets.front(), Vec3{0});
    // The half size grows from 0.5 to 1.5 about the box's own centre, so a corner moves by 1 on
    // each axis. Scaling about the origin would move it much further in y.
    EXPECT_EQ(glm::abs(offsets.back()), Vec3{1});
}

TEST_F(ModelTest, RefusesShapesThatCannotBeBuilt) {
    for (const char* json :
         {R"({"box": 1, "sphere": 1})", R"({"cylinder": [1]})", R"({"sphere": 1, "sides": 0})",
          R"({"shapes": [{"outline": [[0, 0], [1], [1, 1]]}]})", R"({"tube": [[0, 0, 0], [0, 1, 0]]})"}) {
        EXPECT_THROW(Bake(json), ContentError) << json;
    }
}

TEST_F(ModelTest, EveryAuthoredModelBakes) {
    // One NaN or infinite component makes the length non-finite, so a single check covers all
    // three.
    const auto isFinite = [](Vec3 vector) { return std::isfinite(Length(vector)); };
    for (const std::string& address : Content::List("models")) {
        const Asset<Model> model = LoadAsset<Model>(address);
        EXPECT_TRUE(std::all_of(model->Mesh().normals.begin(), model->Mesh().normals.end(), isFinite)) << address;
    }
}

}  // namespace
}  // namespace engine
