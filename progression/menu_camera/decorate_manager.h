#pragma once
// The area decorations: when enabled, two wall templates go to areas 2 and 3 and two different
// floor templates to areas 0 and 1, each a child of its area; when disabled, every child of the
// four areas goes. Each pick moves its template out of its list while the second is picked and
// puts it back at the end, so the walls' list turns by one each time.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

#include <vector>

class DecorateManager : public engine::Component {
  public:
    std::vector<engine::Prefab> Wall, BackupWall, Floor,
        BackupFloor;                                   // needs two walls, four floors
    std::vector<engine::Ref<engine::Transform>> Area;  // floors 0, 1; walls 2, 3
    float randomWall1 = 0, randomWall2 = 0, randomFloor1 = 0, randomFloor2 = 0;
    int i = 0;

    void OnEnable() override;
    void OnDisable() override;

    void CreateDecorations();
    void CreateWalls();
    void CreateFloor();
    void DeleteDecorations();

  private:
    void Copy(const engine::Prefab& decoration, size_t area);
    // Places `pool[index]` at `area`, parks it in `backup` while the second is placed.
    void Place(std::vector<engine::Prefab>& pool, std::vector<engine::Prefab>& backup, int index,
               size_t area);
};
