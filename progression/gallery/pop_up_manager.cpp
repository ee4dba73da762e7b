/*
 * Shows a popup when the progression store announces an unlocked painting, and takes the player
 * from there to the song list. The sprite's name links the two steps: ShowePopUp copies the
 * texture's name onto the sprite it creates, and SelectImage reads that name back to find the
 * painting.
 */
#include "progression/gallery/pop_up_manager.h"

#include "core/store/custom_user_data.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_layer_changer.h"
#include "progression/gallery/show_actual_art.h"

void PopUpManager::Awake() {
    // The handler captures this, so the returned id is kept for OnDestroy to end the subscription.
    unlocked_ = CustomUserData::paintingUnlocked.Subscribe(
        *this, [this](const std::shared_ptr<engine::Texture2D>& art) { ShowePopUp(art); });
}

void PopUpManager::Start() {
    galleryLayerChanger = engine().FindObjectOfType<GalleryLayerChanger>(true);
    showActualArt = engine().FindObjectOfType<ShowActualArt>(true);
    gallery = engine().FindObjectOfType<Gallery>(true);
}

void PopUpManager::OnDestroy() {
    CustomUserData::paintingUnlocked.Unsubscribe(unlocked_);
}

void PopUpManager::ShowePopUp(const std::shared_ptr<engine::Texture2D>& artTexture) {
    if (CustomUserData::TutorialCompleted() == 0) return;
    if (popUp) popUp->SetActive(true);
    if (!unlockImage) return;
    // A null texture gives a null sprite, which clears the previous picture; SelectImage then gets
    // an empty name and stops once the gallery and popup are hidden.
    auto sprite = artTexture ? engine::Sprite::Create(artTexture) : nullptr;
    if (sprite) sprite->name = artTexture->name;
    unlockImage->sprite = sprite;
}

void PopUpManager::HaidPopUp() {
    if (popUp) popUp->SetActive(false);
}

void PopUpManager::SelectImage() {
    const std::string name =
        unlockImage && unlockImage->sprite ? unlockImage->sprite->name : std::string();
    engine::Log("name :" + name);
    if (galleryLayerChanger) galleryLayerChanger->HideGallery();
    HaidPopUp();
    if (name.empty()) return;
    if (gallery) gallery->ShowMainMenu();
    if (showActualArt) showActualArt->FindAndSetUpArt(name);
}
