#pragma once
// A soft dark spot on the ground under its object: a cheap shadow that tells the eye how high
// something hangs. It lies flat at `groundHeight`, below the object's world position, and grows
// fainter and wider as the object rises, gone at `fadeHeight` above the ground.

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {

class BlobShadow : public Component {
  public:
    Vector2 size{1, 1};  // world x and z extent when the object sits on the ground
    float opacity = 0.5f;
    float groundHeight = 0;
    float fadeHeight = 3;

    // What is drawn for the object's current height: 0 opacity when it is at or above
    // fadeHeight, or below the ground.
    struct Footprint {
        Vector3 centre;
        Vector2 size;
        float opacity;
    };
    Footprint FootprintAt(const Vector3& objectPosition) const;
};

}  // namespace engine
