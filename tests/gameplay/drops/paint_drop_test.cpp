#include "gameplay/drops/paint_drop.h"

#include "gameplay/drops/path_manager.h"
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

namespace {

// The flight's legs call back into the mover; the drop's transform may outlive it.
TEST(PaintDropFlight, ALegEndingAfterItsMoverIsDestroyedCallsNothing) {
    engine::Engine engine;
    auto& paths = engine.CreateGameObject("paths").AddComponent<PathManager>();
    engine::Transform& spawn = engine.CreateGameObject("spawn").transform();
    engine::Transform& end = engine.CreateGameObject("end").transform();
    spawn.SetPosition({0, 2, 40});
    end.SetPosition({0, 1, 0});
    paths.startingSpawnPoint = &spawn;
    paths.endMovePoint = &end;
    int tableHits = 0;
    paths.hitTable.Subscribe([&](float) { ++tableHits; });

    engine::GameObject& drop = engine.CreateGameObject("drop");
    drop.transform().SetPosition(spawn.position());
    auto& mover = drop.AddComponent<MoveToDestinationBasedOnPath>();
    mover.pathLogic = &paths;
    mover.SetupPath(6, 1.0f);  // the table leg ends 0.7 s in
    engine.RunFor(0.3);
    engine.Destroy(mover);
    engine.RunFor(1);  // ASan reports a call into the freed mover
    EXPECT_EQ(tableHits, 0);
}

}  // namespace
