#include "framework/ui/result_screen_controller.h"

#include "framework/ui/screen_analytics.h"

using Kivomar::Framework::SongPtr;

void ResultScreenController::Start() {}

void ResultScreenController::OnItemPreviewClick(SongPtr song) {
    if (analytics != nullptr) analytics->LogSongEvent("song_preview", song);
    OnPreviewClick.Invoke(std::move(song));
}

void ResultScreenController::StartGame(SongPtr song) {
    if (analytics != nullptr) {
        analytics->LogSongEvent("song_suggest_click", song);
        analytics->LogSongEvent("song_click", song);
    }
    OnStartGame.Invoke(std::move(song));
}

void ResultScreenController::Home() {
    OnHomeClick.Invoke();
}

void ResultScreenController::Restart() {
    OnRestart.Invoke();
}
