#pragma once
// What is left of an older screen flow: pausing the song at its end, showing one screen of a
// group, and the shared "disable all buttons" signal.

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"

#include <memory>
#include <string>

class MusicManager;
namespace engine::audio {
struct AudioClip;
}

struct SongsData;

class GameFlowManager : public engine::Component {
  public:
    engine::Ref<MusicManager> musicManager;
    engine::Event<> disableAllButtons;
    engine::Ref<engine::Transform> scenesTransform;  // parent of the screen objects
    engine::Ref<engine::GameObject> mainMenuScene;
    engine::Ref<engine::GameObject> continueScene;
    engine::Ref<engine::GameObject> pauseScene;
    engine::Ref<engine::GameObject> winLoseScene;
    std::string musicFadeOutId = "MusicFade";

    void EndSong();
    void DisableAllOtherButtons();
    void PreviewSongForSeconds(float seconds, const engine::audio::AudioClip* music);
    void NoThanksClick();
    // The development chooser's song change; like the flow's other song operations it does
    // nothing.
    void OnSongChange(const std::shared_ptr<SongsData>& /*song*/) {}
    // Hides every screen under `scenesTransform`, then shows `scene` if one is given.
    void ShowScene(engine::GameObject* scene);
};
