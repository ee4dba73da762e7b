#pragma once
// The main menu's close button: back to the gallery mode.

#include "platform/engine/engine.h"
#include "progression/gallery/gallery.h"

class CloseGalleryButton : public engine::Component {
  public:
    void Start() override { gallery_ = engine().FindObjectOfType<Gallery>(true); }
    void OnClick() {
        if (gallery_) gallery_->HideMainMenu();
    }

  private:
    engine::Ref<Gallery> gallery_;
};
