/*
 * Counts unbatted paint drops that enter the trigger and, at `lives` of them, resets the count and
 * schedules the end of the life.
 */
#include "gameplay/paddle/miss_shot_cather.h"

#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"

void MissShotCather::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& entering = other.gameObject();
    if (!entering.CompareTag("paint") && !entering.CompareTag("paint2")) return;
    if (IsBattedDrop(entering)) return;
    missBall += 1;
    // Must come before the reset below: RunHud compares missBall with lives inside this event, and
    // after the reset it would never see the last miss.
    missCounted.Invoke();
    if (missBall >= static_cast<float>(lives)) {
        engine::Log("DIED");
        missBall = 0;
        Invoke("DelayOnLose", kDeathDelay, [this] { DelayOnLose(); });
    }
}

void MissShotCather::DelayOnLose() {
    if (gameStateManager) gameStateManager->GameDie();
}

void MissShotCather::RestarScalSplash() {
    if (!restart) return;
    restart->RestartScalLeftSplash();
    restart->RestartScalRightSplash();
}
