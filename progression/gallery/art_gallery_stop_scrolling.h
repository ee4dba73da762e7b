#pragma once
// Holds the strip at its ends: at the first picture (place 1 at the view's left) and, past the
// one stop the strip always had, at the last (the picture of place `lastId` in the view).

#include "platform/engine/component.h"

#include <vector>

class ArtGalleryController;
class ArtGalleryPainting;

class ArtGalleryStopScrolling : public engine::Component {
  public:
    static constexpr float kFirstStop = 0.4900001f;

    engine::Ref<ArtGalleryController> artGalleryController;
    engine::Ref<ArtGalleryPainting> artGalleryPainting;  // the picture that starts at place 1
    std::vector<engine::Ref<ArtGalleryPainting>> allPaintings;
    int lastId = 0;         // the collection's size
    float lastStop = 4.4f;  // the last picture stops here, at the view's right

    void Update() override;
};
