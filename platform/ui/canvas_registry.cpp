/*
 * Keeps the enabled canvases in order of arrival. Adding one twice leaves a single entry in its
 * first place, and removing an absent one does nothing.
 */
#include "platform/ui/canvas_registry.h"

#include <algorithm>

namespace engine::ui {

void CanvasRegistry::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
        canvases_.push_back(&canvas);
    }
}

void CanvasRegistry::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

}  // namespace engine::ui
