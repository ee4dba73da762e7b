#include "gameplay/audio/run_sound_effects.h"
#include "gameplay/audio/sound_manager.h"
#include "scenes/game/game_scene_look.h"

namespace game_scene {

void BuildSoundEffects(engine::Scene& scene, const StudioLook& look) {
    // Kept across scenes; a later scene's own player gives way to the first. It plays only while
    // the player's sound setting is on.
    auto& player = scene.CreateGameObject("SoundManager").AddComponent<SoundManager>();
    player.m_clips.assign(look.sounds.begin(), look.sounds.end());
    auto& effects = scene.CreateGameObject("RunSoundEffects").AddComponent<RunSoundEffects>();
    effects.bat = static_cast<int>(SoundEffect::Bat);
    effects.canvasSplash = static_cast<int>(SoundEffect::CanvasSplash);
    effects.missSplash = static_cast<int>(SoundEffect::MissSplash);
    effects.click = static_cast<int>(SoundEffect::Click);
    effects.starChime = static_cast<int>(SoundEffect::StarChime);
    effects.comboBreak = static_cast<int>(SoundEffect::ComboBreak);
}

}  // namespace game_scene
