#pragma once
// The gallery's watch-ad button of an ad painting: asks the scene's AdManager for a rewarded
// video and unlocks the painting when the video service reports its reward. A closed or failed
// video, or none to be had, unlocks nothing (the button's request then simply ends).

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"

class GalleryPainting;

class WatchAdButton : public engine::Component {
  public:
    engine::Ref<GalleryPainting> galleryPainting;
    // Active only while the painting is locked: what places the button in the gallery.
    engine::Ref<engine::GameObject> lockedOnly;

    void Update() override;
    void OnClick();
    void OnDestroy() override;

  private:
    void Unsubscribe();
    void Rewarded();

    int rewarded_ = -1, closed_ = -1, failed_ = -1;
};
