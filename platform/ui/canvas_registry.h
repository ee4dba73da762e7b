#pragma once
// Every enabled canvas on an active object, in the order they were enabled, so the draw list
// and raycasts need not search the scenes each frame.

#include "platform/engine/engine.h"

#include <vector>

namespace engine::ui {

class Canvas;

class CanvasRegistry : public Subsystem {
  public:
    explicit CanvasRegistry(Engine&) {}

    const std::vector<Canvas*>& canvases() const { return canvases_; }
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

  private:
    std::vector<Canvas*> canvases_;  // a canvas removes itself in OnDisable, before it dies
};

}  // namespace engine::ui
