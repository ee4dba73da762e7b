/*
 * Builds primitive meshes and measures them, with no window or GPU calls of its own. A table of
 * shapes and expected sizes feeds one parameterised test, which passes each mesh at both detail
 * levels to ExpectShape. Plain tests cover what the table cannot express: the triangle ratio
 * between detail levels and which way the normals face.
 */
#include "platform/render/primitive_meshes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::render {
namespace {

struct ShapeCase {
    const char* name;
    PrimitiveType type;
    Vector3 size;  // the extent of the bounding box
};

// Instantiated tests are registered as Primitives/PrimitiveShapes, so the plain TESTs below can
// use the bare suite name without clashing with this fixture.
class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

void ExpectShape(const ShapeCase& shape, const MeshData& mesh) {
    // An empty mesh stops here, because the bounds below would keep their starting values and mean
    // nothing.
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // The box starts inside out, so the first vertex replaces both corners on every axis.
    Vector3 low{1e9f}, high{-1e9f};
    for (const MeshVertex& v : mesh.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
        EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        EXPECT_GE(v.uv.x, 0);
        EXPECT_LE(v.uv.x, 1);
    }
    for (uint32_t index : mesh.indices)
        EXPECT_LT(index, mesh.vertices.size());
    for (int axis = 0; axis < 3; ++axis) {
        // A unit cube runs from -0.5 to 0.5: the difference is its size, 1, and the sum is 0 only
        // when it is centred. A flat shape has size 0 on one axis.
        EXPECT_NEAR(high[axis] - low[axis], shape.size[axis], 1e-3f) << "axis " << axis;
        EXPECT_NEAR(high[axis] + low[axis], 0, 1e-3f) << "axis " << axis;
    }
}

TEST_P(PrimitiveShapes, AreCentredAtTheirDocumentedSizeWithUnitNormalsAndValidTriangles) {
    for (MeshDetail detail : {MeshDetail::Full, MeshDetail::Low}) {
        SCOPED_TRACE(detail == MeshDetail::Low ? "low detail" : "full detail");
        ExpectShape(GetParam(), BuildPrimitive(GetParam().type, detail));
    }
}

TEST(PrimitiveShapes, LowDetailRoundShapesHaveAQuarterOfTheTriangles) {
    for (PrimitiveType type : {PrimitiveType::Sphere, PrimitiveType::Capsule}) {
        const size_t full = BuildPrimitive(type, MeshDetail::Full).indices.size();
        const size_t low = BuildPrimitive(type, MeshDetail::Low).indices.size();
        // Each triangle takes three indices, so the index ratio is the triangle ratio. Anything
        // from 0.22 to 0.28 passes.
        EXPECT_NEAR(static_cast<double>(low) / static_cast<double>(full), 0.25, 0.03);
    }
    // A cube stays whole at low detail: 6 faces × 2 triangles × 3 indices = 36.
    EXPECT_EQ(BuildPrimitive(PrimitiveType::Cube, MeshDetail::Low).indices.size(), 36u);
}

TEST(PrimitiveShapes, ClosedShapesHaveNormalsPointingAwayFromTheCentre) {
    for (PrimitiveType type : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder}) {
        for (const MeshVertex& v : BuildPrimitive(type, MeshDetail::Low).vertices)
            EXPECT_GE(glm::dot(v.normal, v.position), 0) << static_cast<int>(type) << " low";
        for (const MeshVertex& v : BuildPrimitive(type).vertices) {
            EXPECT_GE(glm::dot(v.normal, v.position), 0)
                << static_cast<int>(type) << ": " << v.position.x << " " << v.position.y;
        }
    }
}

// The last argument names each case after its shape. Those names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveShapes,
                         ::testing::Values(ShapeCase{"Cube", PrimitiveType::Cube, {1, 1, 1}},
                                           ShapeCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}},
                                           ShapeCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}},
                                           ShapeCase{
                                               "Cylinder", PrimitiveType::Cylinder, {1, 2, 1}},
                                           ShapeCase{"Plane", PrimitiveType::Plane, {10, 0, 10}},
                                           ShapeCase{"Quad", PrimitiveType::Quad, {1, 1, 0}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PrimitiveShapes, QuadFacesMinusZAndPlaneFacesUp) {
    for (const MeshVertex& v : BuildPrimitive(PrimitiveType::Quad).vertices) {
        EXPECT_EQ(v.normal, (Vector3{0, 0, -1}));
    }
    for (const MeshVertex& v : BuildPrimitive(PrimitiveType::Plane).vertices) {
        EXPECT_EQ(v.normal, (Vector3{0, 1, 0}));
    }
}

}  // namespace
}  // namespace engine::render
