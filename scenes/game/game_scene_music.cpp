// The game scene's music-reactive effects: a visualiser on the song's source, one band state per
// frequency band, and the canvas frame punching its scale on the strong low beats.

#include "gameplay/audio/music_manager.h"
#include "gameplay/stage/musical_effect.h"
#include "ownsongs/menumusic/music_visualizer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "scenes/game/game_scene_parts.h"

#include <string>

namespace game_scene {

void AddMusicEffects(engine::Scene& scene, const Wiring& wiring) {
    engine::GameObject& object = scene.CreateGameObject("MusicVisualizer");
    auto& visualizer = object.AddComponent<MusicVisualizer>();
    visualizer.audioSource = [music = engine::Ref<MusicManager>(
                                  wiring.musicManager)]() -> const engine::audio::AudioSource* {
        return music ? music->delayedAudioSource.get() : nullptr;
    };
    for (int band = 0; band < MusicVisualizer::kBands; ++band) {
        engine::GameObject& tile = object.CreateChild("Band" + std::to_string(band));
        visualizer.particlInfos.emplace_back(tile.AddComponent<ParticlInfo>());
        visualizer.AddTile(tile);
    }
    engine::GameObject* canvas = scene.Find("PaintCanvas");
    engine::Transform* frame = canvas != nullptr ? canvas->transform().Find("Frame") : nullptr;
    if (frame == nullptr) return;
    // The effect first: the listener collects the effects on its object when it wakes.
    frame->gameObject().AddComponent<PlantsEffect>();
    frame->gameObject().AddComponent<MusicListener>().visualizeMusic = &visualizer.visualizeMusic;
}

}  // namespace game_scene
