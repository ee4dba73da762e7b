#pragma once
// A sprite (or a plain colour when there is none) stretched over the rect. A sliced image keeps
// the sprite's border unstretched (rounded corners stay round at any size), at one canvas unit
// per texture pixel of a sprite of 100 pixels per unit. A filled image shows only fillAmount of
// itself: a strip from one edge or a pie slice around the centre.

#include "platform/graphics/sprite.h"
#include "platform/ui/graphic.h"

#include <memory>

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
  public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // one of the Origin enums above, as int
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);  // clamped to 0..1; NaN reads as 0

  private:
    float fillAmount_ = 1;
};

}  // namespace engine::ui
