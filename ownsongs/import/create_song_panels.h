#pragma once
// The development chooser of the built-in songs: one entry per song asset of the music
// manager, in its order, drawn on top of its siblings; an entry's press hands its song to the
// game flow manager. SetupNextSongButtonTest steps the saved song on and reloads the scene.

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/ref.h"

#include <memory>
#include <vector>

struct SongsData;
class GameFlowManager;
class MusicManager;
namespace engine::ui {
class Text;
}

class ChooseSongButton : public engine::Component {
  public:
    engine::Ref<GameFlowManager> mainGameFlowManager;
    engine::Ref<engine::ui::Text> mainTitle;
    std::shared_ptr<SongsData> currentSongData;

    void SetupInfo(std::shared_ptr<SongsData> song);
    void PlayThisSong();
};

class CreateSongPanels : public engine::Component {
  public:
    engine::Prefab songPanelUnlocked;  // carries a ChooseSongButton
    engine::Ref<MusicManager> musicManager;
    engine::Ref<engine::GameObject> chooseSongPanels;
    engine::Ref<engine::GameObject> songPanelsT;
    std::vector<engine::Ref<ChooseSongButton>> currentSongButtonsList;

    void Start() override;
    void UpdateAllSongsPanels();

  private:
    void BuildPanels();
};

class SetupNextSongButtonTest : public engine::Component {
  public:
    engine::Ref<MusicManager> musicManager;

    void OnClick();
};
