#pragma once
// Marks an object (and the colliders of its subtree) as a moving body. Contacts are only
// reported for pairs where at least one side has a body, so static scenery that happens to
// overlap (a table and a wall, a side volume and the floor) stays quiet. Nothing is simulated:
// bodies move by their transforms (tweens, animation, code) whether kinematic or not.

#include "platform/engine/component.h"

namespace engine {

class Rigidbody : public Component {
  public:
    bool isKinematic = false;
    bool useGravity = false;  // carried for scene data; bodies never fall
};

}  // namespace engine
