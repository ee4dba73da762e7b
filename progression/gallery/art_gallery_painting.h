#pragma once
// One of the strip's twelve pictures. idInStructure is the place in the collection it shows
// (from 1); a picture that leaves the view on one side comes back on the other, twelve places
// on, so twelve pictures carry a strip of any length. Its text shows the place.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

class ArtGalleryPainting : public engine::Component {
  public:
    static constexpr float kRecycleStep = 12.960001f;  // twelve pitches of 1.08
    static constexpr float kLeftEdge = 2.16f;          // behind the view's left edge
    static constexpr float kRightEdge = 10.8f;         // past its right edge

    engine::Ref<engine::GameObject> mainCamera;  // the view's left reference
    engine::Ref<engine::ui::Text> text;
    int idInStructure = 0;

    void Start() override;
    void Update() override;

  private:
    void ShowId();
};
