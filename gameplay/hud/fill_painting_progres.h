#pragma once
// The progress bar of a painting outside the run (the gallery's painting viewer): shows the
// completion stored under the painting's name by the run's progress bar, text and fill alike
// (not the last run's fill, which belongs to whichever painting was played), and animates to
// it again whenever its image shows another painting.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>

class FillPaintingProgres : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> ImgHealtBar;
    engine::Ref<engine::ui::Image> ImgHealtBar2;
    engine::Ref<engine::ui::Text> TextHealt;
    engine::Ref<engine::ui::Image> paintingImage;  // its sprite's name is the painting's key
    int testInt = 0;
    bool animateText = false;
    float progressFloat = 0;
    int progress = 0;
    float saveProgres = 0;

    void Start() override;
    void Update() override;  // the percentage while animating; a new painting; debug key L
    void SetValueProgress();
    void SetProgressComplete();

  private:
    float StoredProgress() const;
    std::string ShownPainting() const;
    void AnimateTo(int percent, float fill);

    std::string shown_;  // the painting the bar was last animated for
};
