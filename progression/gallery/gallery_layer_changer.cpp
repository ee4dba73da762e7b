/*
 * Records the requested layer and applies it as the gallery canvas's sorting order.
 */
#include "progression/gallery/gallery_layer_changer.h"

#include "platform/ui/canvas.h"

void GalleryLayerChanger::SetLayer(int value) {
    layer = value;
    if (!gallery) return;
    if (auto* canvas = gallery->GetComponent<engine::ui::Canvas>()) canvas->sortingOrder = value;
}
