#pragma once
// The 2D picture strip's scroll: while the pointer is held the pictures slide left by the
// pointer's distance from where it was pressed (a 500th of it a frame, so the farther the drag
// the faster the strip runs) and stop on release. scrollleft (set by ArtGalleryStopScrolling)
// holds the strip at its first picture; scrollright at its last. A wheel notch moves one
// picture's pitch, within the same stops.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/transform.h"

#include <vector>

class ArtGalleryController : public engine::Component {
  public:
    static constexpr float kWheelStep = 1.08f;  // a picture's pitch

    std::vector<engine::Ref<engine::Transform>> pictures;
    bool scrollleft = false;
    bool scrollright = false;
    engine::Vector2 clickPosition{0, 0};
    engine::Vector2 dragPosition{0, 0};
    engine::Vector2 distance{0, 0};
    engine::Vector2 startPosition{0, 0};

    void Start() override;
    void Update() override;

    void OnPointDown(engine::Vector2 pointer);
    void OnPointDrag(engine::Vector2 pointer);
    void OnPointUP(engine::Vector2 pointer);
    // Notches of the wheel: positive (turned toward the screen) walks on to later pictures.
    void Scroll(float notches);

  private:
    void MovePictures(float dx);
    bool Held(float dx) const;
};
