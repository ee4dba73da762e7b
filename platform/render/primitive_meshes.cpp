/*
 * Generates the triangle lists of the primitive shapes on the CPU. BuildPrimitive() picks the
 * shape: flat ones are built from AddQuad() grids, round ones from AddRing() rows that
 * StitchRings() joins, and a cylinder gets AddCap() discs as well. The helpers append to one
 * MeshData and their indices count from its start, so several parts can share it. Winding differs
 * between faces, so drawing relies on face culling being off.
 */
#include "platform/render/primitive_meshes.h"

#include <cmath>

namespace engine::render {
namespace {

constexpr int kSegments = 24;  // around the y axis
constexpr int kRings = 16;     // pole to pole of a sphere
// Flat faces are grids of this many cells a side: lighting is worked out per vertex, so a
// point light's pool on a large face needs vertices to show its falloff.
constexpr int kCubeFaceCells = 1;
constexpr int kFlatCells = 8;

// How finely a round shape is cut; low detail halves both (the rings stay even).
struct Resolution {
    int segments;
    int rings;
};

// Full detail gives 24 segments and 16 rings, low gives 12 and 8. RoundShape() takes ring number
// rings / 2 as the equator, which is why both ring counts must be even.
Resolution ResolutionOf(MeshDetail detail) {
    if (detail == MeshDetail::Low) return {kSegments / 2, kRings / 2};
    return {kSegments, kRings};
}

// Adds (cells + 1)² vertices and two triangles per cell: 8 cells give 81 vertices and 384 indices.
// The winding follows u × v whatever normal is passed, and cells must be above 0 because the
// coordinates are divided by it.
void AddQuad(MeshData& mesh, Vector3 origin, Vector3 u, Vector3 v, Vector3 normal, int cells) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const auto stride = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const float a = static_cast<float>(i) / cells, b = static_cast<float>(j) / cells;
            mesh.vertices.push_back({origin + u * a + v * b, normal, {a, b}});
        }
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            const uint32_t corner = base + j * stride + i;
            mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + stride + 1,
                                                     corner, corner + stride + 1, corner + stride});
        }
    }
}

MeshData Cube() {
    MeshData mesh;
    const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        // Taking the axes in turn makes u × v equal n. Both sides share u and v, so the face at
        // side -1 winds the other way seen from outside.
        const Vector3 n = axes[a], u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 normal = n * side;
            AddQuad(mesh, normal * 0.5f - u * 0.5f - v * 0.5f, u, v, normal, kCubeFaceCells);
        }
    }
    return mesh;
}

// Rows of rings around y from bottom to top; each ring has segments + 1 vertices so the seam
// gets its own texture coordinates.
void AddRing(MeshData& mesh, int segments, float y, float radius, Vector3 normalTilt, float v) {
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2 * Mathf::PI * s / segments;
        const Vector3 around{std::cos(angle), 0, std::sin(angle)};
        Vector3 normal = around * normalTilt.x + Vector3{0, normalTilt.y, 0};
        // A zero tilt has no direction to normalise, so it falls back to up.
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vector3{0, 1, 0};
        mesh.vertices.push_back({{around.x * radius, y, around.z * radius},
                                 normal,
                                 {static_cast<float>(s) / segments, v}});
    }
}

// Expects the rings back to back, each with segments + 1 vertices. Two rings of 24 segments give
// 24 cells and 144 indices; fewer than two rings give none.
void StitchRings(MeshData& mesh, int segments, uint32_t firstRing, int ringCount) {
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (uint32_t s = 0; s + 1 < stride; ++s) {
            const uint32_t a = firstRing + r * stride + s, b = a + stride;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

// A sphere of `radius` whose two halves sit `stretch` apart along y (0: a sphere; a capsule
// stretches them).
MeshData RoundShape(Resolution resolution, float radius, float stretch) {
    MeshData mesh;
    const int rings = resolution.rings, segments = resolution.segments;
    for (int r = 0; r <= rings; ++r) {
        const float polar = Mathf::PI * r / rings;  // 0 at the bottom pole
        const float y = -std::cos(polar) * radius;
        const float ringRadius = std::sin(polar) * radius;
        const float offset = r <= rings / 2 ? -stretch / 2 : stretch / 2;
        AddRing(mesh, segments, y + offset, ringRadius, {std::sin(polar), -std::cos(polar), 0},
                static_cast<float>(r) / rings);
        // A capsule needs the equator twice, once per half, and the strip between the two is its
        // straight wall. With radius 0.5 and stretch 1 they sit at y -0.5 and 0.5, and the poles
        // at -1 and 1.
        if (r == rings / 2 && stretch > 0) {
            AddRing(mesh, segments, y + stretch / 2, ringRadius, {1, 0, 0},
                    static_cast<float>(r) / rings);
        }
    }
    // The ring count comes from the vertices, since a stretched shape has one ring more: 450 / 25
    // = 18 for a full capsule, 17 for a sphere.
    StitchRings(mesh, segments, 0, static_cast<int>(mesh.vertices.size()) / (segments + 1));
    return mesh;
}

// The rim repeats the side's positions because a cap needs its own flat normal. The fan's last
// triangle ends on the extra rim vertex, centre + segments + 1.
void AddCap(MeshData& mesh, int segments, float y, float radius, float facing) {
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    const Vector3 normal{0, facing, 0};
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        const float angle = 2 * Mathf::PI * s / segments;
        const float x = std::cos(angle), z = std::sin(angle);
        mesh.vertices.push_back(
            {{x * radius, y, z * radius}, normal, {0.5f + x / 2, 0.5f + z / 2}});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
}

MeshData Cylinder(int segments) {
    MeshData mesh;
    AddRing(mesh, segments, -1, 0.5f, {1, 0, 0}, 0);
    AddRing(mesh, segments, 1, 0.5f, {1, 0, 0}, 1);
    StitchRings(mesh, segments, 0, 2);
    AddCap(mesh, segments, -1, 0.5f, -1);
    AddCap(mesh, segments, 1, 0.5f, 1);
    return mesh;
}

MeshData Plane() {
    MeshData mesh;
    AddQuad(mesh, {-5, 0, -5}, {10, 0, 0}, {0, 0, 10}, {0, 1, 0}, kFlatCells);
    return mesh;
}

MeshData Quad() {
    MeshData mesh;
    AddQuad(mesh, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, kFlatCells);
    return mesh;
}

}  // namespace

MeshData BuildPrimitive(PrimitiveType type, MeshDetail detail) {
    const Resolution resolution = ResolutionOf(detail);
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return RoundShape(resolution, 0.5f, 0);
        case PrimitiveType::Capsule:
            return RoundShape(resolution, 0.5f, 1);
        case PrimitiveType::Cylinder:
            return Cylinder(resolution.segments);
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return Quad();
    }
    // Reached only for a value outside the cases above; the empty mesh has no triangles.
    return {};
}

}  // namespace engine::render
