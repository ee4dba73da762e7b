#pragma once
// A ribbon behind a moving object. While emitting, each LateUpdate (after animation and tweens
// have placed the object) records the object's world position once it has moved
// minVertexDistance from the last point; points older than `time` seconds fall off the tail.
// Width and colour run from the newest point (0) to the oldest (1).

#include "platform/graphics/gradient.h"
#include "platform/graphics/renderer.h"

#include <vector>

namespace engine {

struct TrailPoint {
    Vector3 position;
    double time;  // engine time it was recorded
};

class TrailRenderer : public Renderer {
  public:
    float time = 5;  // seconds a point lives
    float startWidth = 1;
    float endWidth = 0;
    float minVertexDistance = 0.1f;
    Gradient colorGradient;
    bool emitting = true;

    // Oldest first.
    const std::vector<TrailPoint>& points() const { return points_; }
    void Clear() { points_.clear(); }

    float WidthAt(float age01) const { return Mathf::Lerp(startWidth, endWidth, age01); }

    void LateUpdate() override;

  protected:
    std::shared_ptr<Material> MakeDefaultMaterial() const override {
        return std::make_shared<Material>(std::string(Material::kSpriteShader));
    }

  private:
    std::vector<TrailPoint> points_;
};

}  // namespace engine
