#pragma once
// The triangles of each primitive shape, in object space, sized and centred as MeshFilter
// describes (a Cube 1 wide, a Sphere 1 across, a Capsule and a Cylinder 2 high along y, a Plane
// 10 × 10 facing +y, a Quad 1 × 1 facing -z). Normals are unit length and point outwards.

#include "platform/engine/math.h"
#include "platform/graphics/mesh_renderer.h"

#include <cstdint>
#include <vector>

namespace engine::render {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

// Low detail cuts the round shapes half as finely each way (a quarter of the triangles).
MeshData BuildPrimitive(PrimitiveType type, MeshDetail detail = MeshDetail::Full);

}  // namespace engine::render
