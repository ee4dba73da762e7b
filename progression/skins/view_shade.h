#pragma once
// A colour's brightness as hue, saturation and value: the shop shows a locked skin's picture at
// half value and an unlocked one at value 100, which saturates every channel it has (a white
// picture shows at full brightness).

#include "platform/engine/math.h"

namespace view_shade {

// `color` with its hue and saturation kept and its value set to `value`, each channel then
// clamped to 1; alpha is kept.
engine::Color WithValue(engine::Color color, float value);

}  // namespace view_shade
