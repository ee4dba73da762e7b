/*
 * Instantiates a panel for each song under one parent and keeps references to the buttons found on
 * the panels. BuildPanels does this both for Start and for UpdateAllSongsPanels, which first
 * removes the old set. The next-song button works apart from the panels, through the saved song id
 * alone.
 */
#include "ownsongs/import/create_song_panels.h"

#include "content/library/songs_data.h"
#include "core/catalogue/user_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/run/game_flow_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

using Kivomar::Framework::PlayerData;

void ChooseSongButton::SetupInfo(std::shared_ptr<SongsData> song) {
    currentSongData = std::move(song);
    if (mainTitle && currentSongData) mainTitle->text = currentSongData->title;
}

void ChooseSongButton::PlayThisSong() {
    if (mainGameFlowManager) mainGameFlowManager->OnSongChange(currentSongData);
}

void CreateSongPanels::Start() {
    if (chooseSongPanels) chooseSongPanels->transform().SetAsLastSibling();
    BuildPanels();
}

void CreateSongPanels::UpdateAllSongsPanels() {
    if (songPanelsT) {
        engine::Transform& parent = songPanelsT->transform();
        // Stepping forward by index reaches each child only as long as Destroy leaves the child
        // list unchanged during the loop.
        for (size_t i = 0; i < parent.childCount(); ++i)
            engine().Destroy(parent.GetChild(i).gameObject());
    }
    // BuildPanels appends, so references to the old buttons have to go first.
    currentSongButtonsList.clear();
    BuildPanels();
}

void CreateSongPanels::BuildPanels() {
    if (!musicManager || !songPanelsT) return;
    for (const auto& song : musicManager->songDatas) {
        engine::GameObject& panel =
            engine().Instantiate(songPanelUnlocked, &songPanelsT->transform());
        auto* button = panel.GetComponent<ChooseSongButton>();
        // A prefab without the button component still leaves its panel in the scene, but unfilled
        // and unlisted.
        if (button == nullptr) continue;
        button->SetupInfo(song);
        currentSongButtonsList.emplace_back(button);
    }
}

void SetupNextSongButtonTest::OnClick() {
    std::int32_t id = PlayerData::GetSavedSongId() + 1;
    // Wraps to the first song: with 5 songs, a saved 4 becomes 5 and then 0. Without a music
    // manager the id is 0 as well.
    if (!musicManager || id >= musicManager->GetSongsDataLength()) id = 0;
    PlayerData::UpdateSavedSongId(id);
    engine::Log("SAVED SONG ID: " + std::to_string(id));
    engine().scenes().ReloadActiveScene();
}
