/*
 * Fills the corridor from the painting table and switches between walking and the menu. Awake
 * restores the time scale and finds the references the scene left empty; Start then spawns or
 * refreshes the paintings and schedules HideMainMenu, so the scene opens in gallery mode.
 * ShowMainMenu and HideMainMenu are mirror images that change the camera, the home screen and the
 * selector panel together; a new piece of menu state belongs in both.
 */
#include "progression/gallery/gallery.h"

#include "core/store/custom_user_data.h"
#include "framework/ui/home_ui.h"
#include "platform/ui/canvas_group.h"
#include "progression/gallery/painting_prefab.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/menu_camera/menu_camera_controller.h"

#include <cassert>

namespace {

// In scaled seconds: with the time scale still at 0 the call would not come due, which is why
// Awake resets it first.
constexpr float kHideDelay = 0.01f;

}  // namespace

void Gallery::Awake() {
    // A run ends frozen (time scale 0); the gallery's delayed calls, the camera's trailing
    // reference and its glide all run on scaled time.
    engine().SetTimeScale(1);
    if (!showActualArt) showActualArt = engine().FindObjectOfType<ShowActualArt>(true);
    if (!menuCameraController)
        menuCameraController = engine().FindObjectOfType<MenuCameraController>(true);
}

void Gallery::Start() {
    if (spawnType == 0) {
        SpawnPaintings();
    } else {
        UpdatePaintingsInfo();
    }
    Invoke("HideMainMenu", kHideDelay, [this] { HideMainMenu(); });
}

void Gallery::SpawnPaintings() {
    for (size_t i = 0; i < paintingsData.paintingInfos.size(); ++i) {
        const PaintingsInfos& row = paintingsData.paintingInfos[i];
        const bool left = i % 2 == 0;
        engine::Ref<engine::Transform>& lane = left ? leftLane : rightLane;
        // A missing lane skips its rows, but i still advances, so the other lane keeps its
        // spacing.
        if (!lane) continue;
        engine::GameObject& copy = engine().Instantiate(paintingPrefab, lane.get());
        // Steps by the table row, not by the place in the lane: row 3 goes to the right lane at z
        // 24, and neighbours within one lane are 16 apart.
        copy.transform().SetLocalPosition({0, 0, kPaintingStep * static_cast<float>(i)});
        copy.transform().SetLocalEulerAngles({0, left ? -kLaneTurn : kLaneTurn, 0});
        if (auto* prefab = copy.GetComponent<PaintingPrefab>())
            prefab->UpdatePaintInfo(static_cast<float>(row.progressValue), row.img, row);
    }
}

void Gallery::UpdatePaintingsInfo() {
    // Each lane has its own child counter because the rows alternate: row 5 is the third odd row,
    // so it takes child 2 of the right lane. Reordering a lane's children in the scene pairs them
    // with other rows.
    size_t nextLeft = 0, nextRight = 0;
    for (size_t i = 0; i < paintingsData.paintingInfos.size(); ++i) {
        const PaintingsInfos& row = paintingsData.paintingInfos[i];
        engine::Ref<engine::Transform>& lane = i % 2 == 0 ? leftLane : rightLane;
        size_t& next = i % 2 == 0 ? nextLeft : nextRight;
        assert(lane && next < lane->gameObject().childCount() &&
               "the lanes must hold one painting per row, alternating left and right");
        engine::GameObject& child = lane->gameObject().child(next++);
        // The first painting is always open.
        if (i == 0 && row.img) CustomUserData::UnlockPainting(row.img->name, row.img->texture);
        if (auto* prefab = child.GetComponent<PaintingPrefab>())
            prefab->UpdatePaintInfo(static_cast<float>(row.progressValue), row.img, row);
    }
}

// The home screen may be drawn from an interface template after the scene is built.
engine::GameObject* Gallery::HomeScreen() {
    // Looked up on demand and kept once found; while there is no home screen the result is null,
    // which both callers check.
    if (!homeUI) {
        if (auto* home = engine().FindObjectOfType<HomeUI>(true)) homeUI = home->gameObject();
    }
    return homeUI.get();
}

void Gallery::ShowMainMenu() {
    if (menuCameraController) menuCameraController->PauseMoving();
    if (engine::GameObject* home = HomeScreen()) {
        home->SetActive(true);
        if (auto* group = home->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1);
    }
    if (goldBgIcon) goldBgIcon->gameObject().SetActive(false);
    SetSelectorShown(true);
}

void Gallery::HideMainMenu() {
    if (menuCameraController) menuCameraController->ResumeMoving();
    if (engine::GameObject* home = HomeScreen()) {
        // Until the tutorial is completed the home screen stays active and opaque even in gallery
        // mode; only afterwards is it switched off.
        if (CustomUserData::TutorialCompleted() != 0) {
            home->SetActive(false);
        } else if (auto* group = home->GetComponent<engine::ui::CanvasGroup>()) {
            group->SetAlpha(1);
        }
    }
    if (goldBgIcon) goldBgIcon->gameObject().SetActive(false);
    SetSelectorShown(false);
}

// The selector's grandparent carries the canvas group of the whole selector panel.
void Gallery::SetSelectorShown(bool shown) {
    if (!showActualArt) return;
    engine::GameObject* parent = showActualArt->gameObject().parent();
    engine::GameObject* grandparent = parent != nullptr ? parent->parent() : nullptr;
    auto* group =
        grandparent != nullptr ? grandparent->GetComponent<engine::ui::CanvasGroup>() : nullptr;
    // Without a selector, two levels of parents and a canvas group there is nothing to switch, and
    // the call does nothing.
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1 : 0);
    // Alpha alone would leave an invisible panel that still takes taps meant for the paintings, so
    // input is switched with it.
    group->interactable = shown;
    group->blocksRaycasts = shown;
}
