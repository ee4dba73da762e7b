/*
 * Restores the static run record to its starting values, which are written both here and at the
 * declarations, so the two must change together.
 */
#include "gameplay/run/global_infos.h"

void GlobalInfos::Reset() {
    songId = songName = challenge = obstacle = artFileName = kNotDefinedYet;
    songType = SongTypeValue::SongList;
    level = 0;
    itemSource = GlobalEnumInfos::ItemSource::SongList;
    unlockType = UnlockTypeValue::Default;
    progress = 0;
    score = playTime = note_midi = playtime_midi = currency_earned = currency_type = 0;
    adType = GlobalEnumInfos::AdEventType::UnlockSong;
    ableToContinue = true;
    screenType = GlobalEnumInfos::ScreenType::home;
    songNames.clear();
    songPaths.clear();
    // Releases only this record's share of the clip; another holder keeps it alive.
    playerSongClip.reset();
    playerSongRhythmData.reset();
    playerSongChart.clear();
    PlayerLocalSong = false;
    stateIntentData.reset();
    adsAreReady = false;
    ownSongVideoShown = false;
    currentSongData.reset();
    currentIncomeValue = 0;
}
