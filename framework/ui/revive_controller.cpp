/*
 * Runs the countdown that reveals the decline button, fills in the score and song, and sends the
 * two choices out as events. Awake looks up the progress bar that Start then reads for the score.
 * Continue raises its event only while the global ads flag is set; otherwise it starts a
 * connection check whose answer is handed to the notice on the animator.
 */
#include "framework/ui/revive_controller.h"

#include "framework/ui/check_internet_connection.h"

#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "framework/ui/screen_engagement.h"
#include "gameplay/hud/progres_bar.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <charconv>
#include <string>

namespace {

using Kivomar::Framework::IUserData;
using Kivomar::Framework::SongPtr;
using Kivomar::HarborSDK::Bootstrap;

// "5" for 5, "2.5" for 2.5.
std::string ShortestDecimal(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is cut at result.ptr. The shortest form
    // of a float fits well within 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

SongPtr CurrentSong() {
    IUserData* userData = Bootstrap::GetService<IUserData>();
    return userData != nullptr ? userData->CurrentSong() : nullptr;
}

}  // namespace

void ReviveController::Awake() {
    progres = engine().FindObjectOfType<ProgresBar>();
}

void ReviveController::Start() {
    if (noInternetAnimation) noInternetAnimation->SetEnabled(false);
    if (m_noThanks) m_noThanks->SetActive(false);
    StartCoroutine(StartCountDown(m_CountDownDuration));
    if (m_ScoreText && progres) m_ScoreText->text = std::to_string(progres->mCurrentValue);
    const SongPtr song = CurrentSong();
    if (song && m_songTitleText) m_songTitleText->text = song->Name();
    AnaliticsManager::LogEvent(AnaliticsManager::EventId::Click_Continue);
    engine::Log("LogEvent: Click_Continue");
}

engine::Routine ReviveController::StartCountDown(float seconds) {
    float remain = seconds;
    if (m_countDownText) m_countDownText->text = ShortestDecimal(remain);
    // From 5 the label shows 5, 4, 3, 2, 1, 0 and the button appears after five waits of one
    // second. A duration of 0 reveals it without waiting.
    while (remain > 0) {
        co_await engine::WaitForSecondsRealtime{1};
        remain -= 1;
        if (m_countDownText) m_countDownText->text = ShortestDecimal(remain);
    }
    if (m_noThanks) m_noThanks->SetActive(true);
}

void ReviveController::Continue() {
    const SongPtr song = CurrentSong();
    // Logged on each press, whether or not a video is ready.
    if (auto* analytics = screen_engagement::EngagementFor(song)) {
        analytics->LogEventSongRevive();
        analytics->LogEventContinueImpression();
    }
    AnaliticsManager::LogEvent(AnaliticsManager::EventId::Song_Revive);
    engine::Log("LogEvent: Song_Revive");
    if (GlobalInfos::adsAreReady) {
        OnContinueClick.Invoke();
        return;
    }
    if (!noInternetAnimation) return;
    // The check answers later, when the screen or its animator may be gone, so the callback tests
    // both again.
    const engine::Ref<ReviveController> self(*this);
    StartCoroutine(CheckInternetConnection([self](bool connected) {
        if (self && self->noInternetAnimation)
            PlayNoVideoNotice(*self->noInternetAnimation, connected);
    }));
}

void ReviveController::Quit() {
    if (auto* analytics = screen_engagement::EngagementFor(CurrentSong()))
        analytics->LogEventContinueImpression();
    OnQuitClick.Invoke();
}
