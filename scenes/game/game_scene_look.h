#pragma once
// How the game scene looks and sounds around the run's pieces: the set (table, room, lights),
// the easel the canvas stands on, the paddle's model and the sound effects.

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "scenes/game/studio_look.h"

namespace game_scene {

void BuildSet(engine::Scene& scene, const StudioLook& look);
// Adds the easel's parts to `canvas`, the object centred on the painting.
void BuildEasel(engine::GameObject& canvas, const StudioLook& look);
// The paddle's visible parts under `skin`, whose scale and rotation the strikes animate (rest:
// scale 1, no rotation); its shadow falls on the table.
void BuildPaddleModel(engine::GameObject& skin, const PaddleLook& look);
// The sound effect player with the look's clips, and what plays them during a run.
void BuildSoundEffects(engine::Scene& scene, const StudioLook& look);

}  // namespace game_scene
