#pragma once
// The gallery: lays the painting table out on the corridor's two lanes (even rows left, odd
// rows right, 8 units apart), refreshes their status, and switches between the gallery mode
// (camera walks, main menu hidden) and the menu mode (camera paused, home screen and painting
// selector shown).

#include "core/registry/singleton.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/image.h"
#include "progression/gallery/paintings_data.h"

class HomeUI;
class MenuCameraController;
class ShowActualArt;

class Gallery : public Singleton<Gallery> {
  public:
    static constexpr float kPaintingStep = 8;  // z between consecutive paintings
    static constexpr float kLaneTurn = 10;     // degrees each lane turns toward the corridor

    engine::Prefab paintingPrefab;
    PaintingsData paintingsData;
    engine::Ref<engine::ui::Image> goldBgIcon;
    engine::Ref<engine::Transform> leftLane;
    engine::Ref<engine::Transform> rightLane;
    engine::Ref<ShowActualArt> showActualArt;
    engine::Ref<engine::GameObject> homeUI;  // the home screen's root object
    engine::Ref<MenuCameraController> menuCameraController;
    int spawnType = 0;  // 0: build the paintings at start; 1: they exist, refresh them

    void Awake() override;
    void Start() override;

    void SpawnPaintings();
    void UpdatePaintingsInfo();
    void ShowMainMenu();
    void HideMainMenu();
    void ShowPaintingHint() {}

  private:
    engine::GameObject* HomeScreen();
    void SetSelectorShown(bool shown);
};
