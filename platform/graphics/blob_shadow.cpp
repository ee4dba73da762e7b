#include "platform/graphics/blob_shadow.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kGrowthAtFade = 0.6f;  // the spot is this much wider when it fades out
}

BlobShadow::Footprint BlobShadow::FootprintAt(const Vector3& objectPosition) const {
    const float height = objectPosition.y - groundHeight;
    const float rise = fadeHeight > 0 ? std::clamp(height / fadeHeight, 0.0f, 1.0f) : 1.0f;
    const float shown = height < 0 ? 0.0f : opacity * (1 - rise);
    return {{objectPosition.x, groundHeight, objectPosition.z},
            size * (1 + kGrowthAtFade * rise),
            shown};
}

}  // namespace engine
