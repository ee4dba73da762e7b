#pragma once
// Solid shapes: a MeshFilter names the primitive, a MeshRenderer draws it with a material.
// Primitives are unit sized and centred like the usual editor primitives (a Plane is 10 × 10 in
// x/z, a Quad 1 × 1 in x/y facing -z, a Capsule and a Cylinder 2 high).

#include "platform/graphics/renderer.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };
// Low: round shapes cut coarser, for small parts and crowds, where the full cut would cost a
// software renderer more than anyone sees.
enum class MeshDetail { Full, Low };

class MeshFilter : public Component {
  public:
    PrimitiveType mesh = PrimitiveType::Cube;
    MeshDetail detail = MeshDetail::Full;
};

class MeshRenderer : public Renderer {};

}  // namespace engine
