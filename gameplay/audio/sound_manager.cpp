#include "gameplay/audio/sound_manager.h"

#include "gameplay/audio/song_audio_output.h"
#include "gameplay/settings/player_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"

namespace {

// The player record's sound switch: stored 1 or 0, on while it was never stored.
constexpr const char* kSoundOnKey = "snd_on";

bool SoundSettingOn() {
    return engine::Preferences::GetInt(kSoundOnKey, 1) > 0;
}

}  // namespace

SoundManager* SoundManager::getInstance(engine::Engine& engine) {
    for (SoundManager* manager : engine.FindObjectsOfType<SoundManager>(true)) {
        if (manager->m_audioSource) return manager;  // the one that woke first and stayed
    }
    return nullptr;
}

void SoundManager::Awake() {
    if (getInstance(engine()) != nullptr) {
        engine().Destroy(gameObject());
        return;
    }
    m_audioSource = std::make_unique<engine::audio::AudioSource>(
        engine().GetSubsystem<SongAudioOutput>().mixer());
    m_audioSource->SetPlayOnAwake(false);
    engine().DontDestroyOnLoad(gameObject());
}

void SoundManager::playSfx(int id) {
    if (!SoundSettingOn()) return;
    if (id < 0 || id >= static_cast<int>(m_clips.size()) || !m_audioSource) return;
    // SetClip stops and rewinds: a Stop first would make a resampler for the old clip too.
    m_audioSource->SetClip(m_clips[static_cast<size_t>(id)]);
    m_audioSource->SetVolume(player_settings::EffectsVolume());
    m_audioSource->Play();
}

void SoundPlayer::playSfx(int id) {
    if (SoundManager* manager = SoundManager::getInstance(engine())) manager->playSfx(id);
}
