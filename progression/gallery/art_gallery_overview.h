#pragma once
// The overview of the whole collection, opened from the gallery: the picture strip
// (ArtGalleryController and its pictures) with every painting in collection order, a finished
// one in colour, the others grey (a locked one darker, with its condition under it). While it
// is open its own camera draws instead of the corridor's, the walk and the gallery's labels are
// off. A tap on a picture closes it and walks the corridor to that painting, as far as the
// first closed entrance on the way.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/ui/text.h"

#include <memory>
#include <optional>
#include <vector>

class ArtGalleryPainting;
class CameraMoveToDestination;
class GalleryPainting;
class MenuCameraController;
class WorldImage;

class ArtGalleryOverview : public engine::Component {
  public:
    // In front of a painting, far enough to see it whole on its wall.
    static constexpr float kViewDistance = 4.5f;

    struct Slot {
        engine::Ref<ArtGalleryPainting> place;
        engine::Ref<WorldImage> picture;
        engine::Ref<engine::ui::Text> caption;
        int shownId = -1;
    };

    engine::Ref<engine::GameObject> strip;   // the strip's world, with its camera
    engine::Ref<engine::GameObject> screen;  // its title, back button, captions and touch surface
    engine::Ref<engine::Camera> stripCamera;
    engine::Ref<engine::Camera> corridorCamera;
    engine::Ref<MenuCameraController> walk;
    engine::Ref<CameraMoveToDestination> jumps;
    std::vector<engine::Ref<engine::GameObject>> hiddenWhileOpen;
    std::vector<engine::Ref<GalleryPainting>> paintings;  // collection order
    std::vector<Slot> slots;
    std::shared_ptr<engine::Material> unfinished;  // grey
    std::shared_ptr<engine::Material> locked;      // darker grey

    void Awake() override;
    void LateUpdate() override;

    bool isOpen() const;
    void Open();
    void Close();
    // A press released at `screenPoint` without a drag.
    void Tap(engine::Vector2 screenPoint);
    // The painting shown at `screenPoint` (its index in `paintings`), if any.
    std::optional<size_t> PaintingAt(engine::Vector2 screenPoint) const;
    void WalkTo(size_t painting);

  private:
    void ShowSlot(Slot& slot);
    void SetOpen(bool open);
};
