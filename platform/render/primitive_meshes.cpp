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
        const Vector3 n = axes[a], u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            const Vector3 normal = n * side;
            AddQuad(mesh, normal * 0.5f - u * 0.5f - v * 0.5f, u, v, normal, kCubeFaceCells);
        }
    }
    return mesh;
}

// Rows of rings around y from bottom to top; each ring has kSegments + 1 vertices so the seam
// gets its own texture coordinates.
void AddRing(MeshData& mesh, float y, float radius, Vector3 normalTilt, float v) {
    for (int s = 0; s <= kSegments; ++s) {
        const float angle = 2 * Mathf::PI * s / kSegments;
        const Vector3 around{std::cos(angle), 0, std::sin(angle)};
        Vector3 normal = around * normalTilt.x + Vector3{0, normalTilt.y, 0};
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vector3{0, 1, 0};
        mesh.vertices.push_back({{around.x * radius, y, around.z * radius},
                                 normal,
                                 {static_cast<float>(s) / kSegments, v}});
    }
}

void StitchRings(MeshData& mesh, uint32_t firstRing, int ringCount) {
    const uint32_t stride = kSegments + 1;
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (uint32_t s = 0; s < kSegments; ++s) {
            const uint32_t a = firstRing + r * stride + s, b = a + stride;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
}

// A sphere of `radius` whose two halves sit `stretch` apart along y (0: a sphere; a capsule
// stretches them).
MeshData RoundShape(float radius, float stretch) {
    MeshData mesh;
    for (int r = 0; r <= kRings; ++r) {
        const float polar = Mathf::PI * r / kRings;  // 0 at the bottom pole
        const float y = -std::cos(polar) * radius;
        const float ringRadius = std::sin(polar) * radius;
        const float offset = r <= kRings / 2 ? -stretch / 2 : stretch / 2;
        AddRing(mesh, y + offset, ringRadius, {std::sin(polar), -std::cos(polar), 0},
                static_cast<float>(r) / kRings);
        if (r == kRings / 2 && stretch > 0) {
            AddRing(mesh, y + stretch / 2, ringRadius, {1, 0, 0}, static_cast<float>(r) / kRings);
        }
    }
    StitchRings(mesh, 0, static_cast<int>(mesh.vertices.size()) / (kSegments + 1));
    return mesh;
}

void AddCap(MeshData& mesh, float y, float radius, float facing) {
    const auto centre = static_cast<uint32_t>(mesh.vertices.size());
    const Vector3 normal{0, facing, 0};
    mesh.vertices.push_back({{0, y, 0}, normal, {0.5f, 0.5f}});
    for (int s = 0; s <= kSegments; ++s) {
        const float angle = 2 * Mathf::PI * s / kSegments;
        const float x = std::cos(angle), z = std::sin(angle);
        mesh.vertices.push_back(
            {{x * radius, y, z * radius}, normal, {0.5f + x / 2, 0.5f + z / 2}});
    }
    for (uint32_t s = 0; s < kSegments; ++s) {
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
    }
}

MeshData Cylinder() {
    MeshData mesh;
    AddRing(mesh, -1, 0.5f, {1, 0, 0}, 0);
    AddRing(mesh, 1, 0.5f, {1, 0, 0}, 1);
    StitchRings(mesh, 0, 2);
    AddCap(mesh, -1, 0.5f, -1);
    AddCap(mesh, 1, 0.5f, 1);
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

MeshData BuildPrimitive(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return RoundShape(0.5f, 0);
        case PrimitiveType::Capsule:
            return RoundShape(0.5f, 1);
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Quad:
            return Quad();
    }
    return {};
}

}  // namespace engine::render
