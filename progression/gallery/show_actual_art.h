#pragma once
// The home screen's painting selector: picks the painting of the next run (the first one not
// yet completed, from a given index on) and lets the arrows step through the collection. The
// first two paintings unlock as soon as they are shown; a later locked one shows the hidden
// image and leaves the next run's painting as it was.

#include "core/registry/singleton.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <memory>
#include <string>
#include <vector>

class ShowActualArt : public Singleton<ShowActualArt> {
  public:
    engine::Ref<engine::ui::Image> actualImage;
    int actualNumber = 0;
    std::vector<std::shared_ptr<engine::Sprite>> images;  // collection order
    engine::Ref<engine::ui::Text> text;
    std::shared_ptr<engine::Material> lockedColour;
    std::shared_ptr<engine::Sprite> hiddenArt;

    void Start() override;

    void AfterFullComlipPainting(int number);
    void ChooseImage(int id);
    void LeftClick();
    void RightClick();
    void FindAndSetUpArt(const std::string& artName);
};
