#pragma once
// On each gallery painting object: reaches its GalleryPainting (on a child).

#include "platform/engine/component.h"
#include "progression/gallery/gallery_painting.h"

class PaintingPrefab : public engine::Component {
  public:
    engine::Ref<GalleryPainting> galleryPainting;

    void UpdatePaintInfo(float unlockV, std::shared_ptr<engine::Sprite> paintImage,
                         const PaintingsInfos& info) {
        if (!galleryPainting) return;
        galleryPainting->UpdatePaintingInfo(unlockV, std::move(paintImage), info);
        galleryPainting->CheckAndUpdatePaintingStatus();
    }
};
