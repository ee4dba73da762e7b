#pragma once
// The corridor's arrow buttons: jump the camera to the next or previous open entrance (more
// than 5 units away), and dim the forward arrow while the next entrance ahead is closed.

#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"

#include <vector>

class GalleryEntrance;
class MenuCameraController;

class CameraMoveToDestination : public engine::Component {
  public:
    static constexpr float kArrowCheckDelay = 2;

    std::vector<engine::Ref<engine::Transform>> points;   // one stop per entrance, corridor order
    std::vector<engine::Ref<GalleryEntrance>> entrances;  // parallel to points
    engine::Ref<MenuCameraController> menuCameraController;
    float animationTime = 1.2f;
    engine::Ref<engine::ui::Image> topArrow;
    engine::Ref<engine::ui::Image> bottomArrow;  // not used

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

    void MoveCameraUp();
    void MoveCameraDown();
    void CheckArrows();
    void EnableCameraController();
    // Glides the camera to world z over animationTime, the drag held off meanwhile.
    void WalkTo(float z);
    // z, or the point before the first closed entrance on the way to it.
    float ReachableZ(float z) const;

  private:
    bool Open(size_t i) const;
    void MoveTo(size_t i);
};
