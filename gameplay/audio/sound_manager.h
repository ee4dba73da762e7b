#pragma once
// The sound effects of the menus and the run: one process-wide player that outlives scene
// changes, and a scene helper that UI bindings call.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <memory>
#include <vector>

class SoundManager : public engine::Component {
  public:
    std::vector<std::shared_ptr<const engine::audio::AudioClip>> m_clips;
    std::unique_ptr<engine::audio::AudioSource> m_audioSource;

    // The instance kept across scenes, if one exists in `engine`.
    static SoundManager* getInstance(engine::Engine& engine);
    void Awake() override;
    void playSfx(int id);
};

class SoundPlayer : public engine::Component {
  public:
    void playSfx(int id);
};
