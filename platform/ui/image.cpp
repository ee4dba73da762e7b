/*
 * Bounds the fill amount, testing NaN first because it fails ordered comparisons.
 */
#include "platform/ui/image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float value) {
    fillAmount_ = std::isnan(value) ? 0 : Mathf::Clamp01(value);
}

}  // namespace engine::ui
