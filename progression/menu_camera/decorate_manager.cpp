/*
 * Furnishes the areas on enable and empties them on disable. For each pair, Place copies the first
 * pick and parks it in a backup list, so the second draw from the shortened list cannot land on
 * the same entry. The parked template then returns at the tail, which leaves the list at its old
 * size but in a new order for the next enable.
 */
#include "progression/menu_camera/decorate_manager.h"

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"

#include <cassert>

void DecorateManager::OnEnable() {
    CreateDecorations();
}

void DecorateManager::OnDisable() {
    DeleteDecorations();
}

void DecorateManager::CreateDecorations() {
    CreateWalls();
    CreateFloor();
}

void DecorateManager::Copy(const engine::Prefab& decoration, size_t area) {
    assert(area < Area.size() && "the decorations need four areas");
    // An unset area is skipped, but the list itself must have a slot for it.
    if (!Area[area]) return;
    engine::GameObject& copy = engine().Instantiate(decoration, Area[area].get());
    // Position and rotation are zeroed so that the copy takes its area's pose, whatever pose its
    // template gave it.
    copy.transform().SetLocalPosition({0, 0, 0});
    copy.transform().SetLocalEulerAngles({0, 0, 0});
}

void DecorateManager::Place(std::vector<engine::Prefab>& pool, std::vector<engine::Prefab>& backup,
                            int index, size_t area) {
    assert(static_cast<size_t>(index) < pool.size() &&
           "the decorations need two walls and four floors");
    // The copy and the parking come before the erase, since afterwards the same index names the
    // next template or none.
    Copy(pool[static_cast<size_t>(index)], area);
    backup.push_back(pool[static_cast<size_t>(index)]);
    pool.erase(pool.begin() + index);
}

void DecorateManager::CreateWalls() {
    const int first = engine::Random::Range(0, 1);  // always 0: the list's head
    randomWall1 = static_cast<float>(first);
    // With walls A and B, A goes to area 2 and is parked, which leaves B at index 0 for area 3. A
    // then returns to the tail, so the next enable starts with B.
    Place(Wall, BackupWall, first, 2);
    const int second = engine::Random::Range(0, 0);  // always 0 of the shortened list
    randomWall2 = static_cast<float>(second);
    Copy(Wall.at(static_cast<size_t>(second)), 3);
    // The backup's front is the wall parked above only if the backup list was empty on entry; each
    // call leaves it as it found it.
    Wall.push_back(BackupWall.front());
    BackupWall.erase(BackupWall.begin());
}

void DecorateManager::CreateFloor() {
    const int first = engine::Random::Range(0, 4);
    randomFloor1 = static_cast<float>(first);
    Place(Floor, BackupFloor, first, 0);
    // From floors A, B, C, D a first index of 1 takes B and leaves A, C, D. A second index of 2 is
    // then D, and the list ends as A, C, D, B.
    const int second = engine::Random::Range(0, 3);  // of the shortened list: never the first
    randomFloor2 = static_cast<float>(second);
    Copy(Floor.at(static_cast<size_t>(second)), 1);
    Floor.push_back(BackupFloor.front());
    BackupFloor.erase(BackupFloor.begin());
}

void DecorateManager::DeleteDecorations() {
    // A list with fewer than four areas ends the loop early here, whereas Copy asserts on a
    // missing slot.
    for (i = 0; i < 4 && static_cast<size_t>(i) < Area.size(); ++i) {
        if (!Area[static_cast<size_t>(i)]) continue;
        engine::GameObject& area = Area[static_cast<size_t>(i)]->gameObject();
        for (size_t child = 0; child < area.childCount(); ++child)
            engine().Destroy(area.child(child));
    }
}
