/*
 * Small screen-flow actions: pausing the music, signalling that buttons be disabled, stopping the
 * music fade, and switching between sibling screens through ShowScene.
 */
#include "gameplay/run/game_flow_manager.h"

#include "gameplay/audio/music_manager.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween_manager.h"

void GameFlowManager::EndSong() {
    if (musicManager) musicManager->PauseMusic();
}

void GameFlowManager::DisableAllOtherButtons() {
    disableAllButtons.Invoke();
}

void GameFlowManager::PreviewSongForSeconds(float, const engine::audio::AudioClip*) {
    engine().GetSubsystem<engine::tween::TweenManager>().Kill(musicFadeOutId);
}

void GameFlowManager::NoThanksClick() {
    ShowScene(winLoseScene.get());
}

void GameFlowManager::ShowScene(engine::GameObject* scene) {
    if (scenesTransform) {
        for (size_t i = 0; i < scenesTransform->childCount(); ++i) {
            scenesTransform->GetChild(i).gameObject().SetActive(false);
        }
    }
    // Must follow the loop: the given screen may itself be a child that was just hidden. With
    // null, the whole group stays hidden.
    if (scene != nullptr) scene->SetActive(true);
}
