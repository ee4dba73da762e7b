#pragma once
// A row of stars shown as a count: the first `num` on, the rest off.

#include "framework/ui/star.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <vector>

class StarList : public engine::Component {
  public:
    std::vector<engine::Ref<Star>> m_stars;  // in order

    // Above the number of stars turns all on; 0 or less turns all off.
    void SetStar(std::int32_t num);
};
