/*
 * Holds two subscriptions with different lifetimes: the scene-load one follows enable and disable,
 * while the bubble one is made at the first enable and kept, its non-negative id stopping a
 * second. TriggerChangeLayer relies on the layer changer that OnEnable looks up.
 */
#include "progression/gallery/check_progres_on_scen_load.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "progression/gallery/gallery_layer_changer.h"

void CheckProgresOnScenLoad::OnEnable() {
    sceneLoaded_ = engine().scenes().sceneLoaded.Subscribe(
        *this, [](engine::Scene&, engine::LoadSceneMode) {});
    layerChanger_ = engine().FindObjectOfType<GalleryLayerChanger>(true);
    // The bubble subscription stays for the component's life, as the store's other listeners.
    if (bubbleShow_ < 0)
        bubbleShow_ = CustomUserData::bubbleShow.Subscribe(*this, [this] { ShowBubbleUnlock(); });
}

void CheckProgresOnScenLoad::OnDisable() {
    engine().scenes().sceneLoaded.Unsubscribe(sceneLoaded_);
    // Back to the no-subscription value, so the id just released is not kept.
    sceneLoaded_ = -1;
}

void CheckProgresOnScenLoad::TriggerChangeLayer() {
    if (layerChanger_) layerChanger_->ShoweGallery();
}
