/*
 * Walks the note timeline against the song clock and launches a drop for each note that falls due.
 * SpawnBalls needs both an installed timeline, from one of the two update methods, and a clock
 * started by SetupSongTrack. onsetsId points at the next note to launch, while chromasId moves
 * through the chroma track that supplies lanes. After the last note the walk shuts itself off and
 * FinishingGame ends the game following a delay.
 */
#include "gameplay/drops/rhytmization_manager.h"

#include "content/library/songs_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/settings/timing_offsets.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"

#include <cassert>

using Kivomar::ContentReader::NoteData;
using Kivomar::ContentReader::NoteDataType;

void RhytmizationManager::ResetStaticState() {
    currentKivoBinTimestamps.clear();
    kivoRhythmInitialized = false;
    allbeats = 0;
}

// Expects currentKivoBinTimestamps to be filled already. The flag that lets SpawnBalls run is
// raised only after the beat count and the canvas points match the new timeline.
void RhytmizationManager::InstallTimeline() {
    allbeats = static_cast<int>(currentKivoBinTimestamps.size());
    if (paintOnCanvas) paintOnCanvas->PopulatePaintPointsOnCanvas(allbeats);
    kivoRhythmInitialized = true;
    if (gameStateManager) gameStateManager->HideLoading();
}

void RhytmizationManager::UpdateCurrentMusicTimeStamps(std::vector<NoteData> timestamps) {
    // An empty list leaves the previous timeline, its beat count and its lane mode untouched.
    if (timestamps.empty()) return;
    currentKivoBinTimestamps = std::move(timestamps);
    chartLanes_ = false;
    InstallTimeline();
}

void RhytmizationManager::UpdateTimeStampsForLocalSong(
    const std::shared_ptr<const engine::analysis::AnalysisTracks>& dat) {
    localSongTracks_ = dat;
    engine::Log("RHYTMIZATION MANAGER LOCAL SONGS 0");
    if (!dat) return;
    engine::Log("TRACKS COUNT: 5");
    engine::Log("currentOnsetTracks._features.Count: " + std::to_string(dat->onsets.size()));
    currentKivoBinTimestamps.clear();
    // A chart prepared for the player's song wins over the detected onsets, and its notes bring
    // their own lanes in stringIndex.
    chartLanes_ = !GlobalInfos::playerSongChart.empty();
    if (chartLanes_) {
        currentKivoBinTimestamps = GlobalInfos::playerSongChart;
        InstallTimeline();
        engine::Log("RHYTMIZATION MANAGER LOCAL SONGS 1: " + std::to_string(allbeats));
        return;
    }
    for (size_t i = 0; i < dat->onsets.size(); ++i) {
        const int index = static_cast<int>(i);
        NoteData note;
        note.timeAppear = dat->onsets[i].timestamp;
        note.nodeID = index;
        note.noteOrder = index;
        note.numberNoteID = index;
        note.duration = 0;
        // Not used as a lane here: chartLanes_ is false on this path, so Spawn picks the lane
        // itself.
        note.stringIndex = 0;
        note.type = NoteDataType::Single;
        currentKivoBinTimestamps.push_back(note);
    }
    InstallTimeline();
    engine::Log("RHYTMIZATION MANAGER LOCAL SONGS 1: " + std::to_string(allbeats));
}

SongClock& RhytmizationManager::clock() const {
    assert(musicManager && "RhytmizationManager: set musicManager, which holds the song clock");
    return musicManager->songClock();
}

void RhytmizationManager::SetupSongTrack(std::shared_ptr<const SongsData> songData) {
    songsData = std::move(songData);
    onsetsId = 0;
    chromasId = 0;
    // Milliseconds to seconds, so 50 becomes 0.05. It is read once per run; a later change of the
    // setting takes effect at the next SetupSongTrack.
    visualOffset_ = static_cast<float>(timing_offsets::VisualMs()) / 1000.0f;
    clock().Start();
}

// Launches at most one drop per physics step, so notes that share a time leave on successive
// steps. The order of the first test matters: initialized() checks musicManager before pause()
// reaches for the clock.
void RhytmizationManager::SpawnBalls() {
    if (!initialized() || pause() || !kivoRhythmInitialized) return;
    SongClock& songClock = clock();
    currentTime = songClock.SongTime();
    if (recording) return;
    if (onsetsId >= static_cast<int>(currentKivoBinTimestamps.size())) {
        // Lowering the flag makes later steps return early, so the finish is scheduled once.
        kivoRhythmInitialized = false;
        Invoke("FinishingGame", kFinishDelay, [this] { FinishingGame(); });
        return;
    }
    const NoteData& note = currentKivoBinTimestamps[static_cast<size_t>(onsetsId)];
    if (songClock.AudioPositionNow() > SongClock::kLeadTime) {
        // Once per run: the start routine's waits drift by whole frames.
        songClock.RealignAudio();
        // Taken after the realignment, so the flight time is the actual gap between clock and
        // audio. With the clock at 12.5 and the audio at 10.5, the drop flies for 2 seconds.
        const float position = static_cast<float>(songClock.AudioPositionNow());
        if (currentTime >= note.timeAppear) {
            GlobalInfos::playTime = static_cast<int>(currentTime);
            GlobalInfos::note_midi = onsetsId;
            GlobalInfos::playtime_midi = static_cast<int>(note.timeAppear);
            Spawn(currentTime - position);
        }
    } else if (currentTime >= note.timeAppear) {
        // Until the audio has passed the lead time, the nominal lead serves as the flight time.
        Spawn(SongClock::kLeadTime);
    }
}

void RhytmizationManager::Spawn(float flightTime) {
    const int lane = chartLanes_
                         ? currentKivoBinTimestamps[static_cast<size_t>(onsetsId)].stringIndex
                         : CheckAndSetupFinalXDestinationAccordingly(currentTime);
    // A picture seen late: the drop meets the paddle that much before its note is heard, so the
    // player sees the two together.
    PaintDrop* drop = paintingDropsSpawner->SpawnPaintDropAtSpawner(static_cast<float>(lane),
                                                                    flightTime - visualOffset_);
    // Kept because onsetsId moves on before listeners are told. The index advances even when no
    // drop came back, so a failed spawn cannot hold up the walk.
    const int noteIndex = onsetsId;
    onsetsId += 1;
    if (songsData && chromasId < static_cast<int>(songsData->chromas.size()) &&
        currentTime >= songsData->chromas[static_cast<size_t>(chromasId)].timestamp) {
        chromasId += 1;
    }
    if (drop != nullptr) noteSpawned.Invoke(noteIndex, *drop);
}

// savedTime is renewed on every call, so the gap is measured from the previous note, not from the
// last lane change. Notes at 1.0, 1.2 and 1.4 therefore all share one lane. Without songsData the
// last lane is kept.
int RhytmizationManager::CheckAndSetupFinalXDestinationAccordingly(float time) {
    if (time - savedTime > kLaneRepickGap && songsData) {
        // chromasId grows by at most one per launched note and is reset together with onsetsId, so
        // it does not exceed onsetsId and this test also bounds the index below.
        if (onsetsId < static_cast<int>(songsData->chromas.size())) {
            savedXPos = songsData->chromas[static_cast<size_t>(chromasId)].note;
        } else {
            savedXPos = engine::Random::Range(0, kRandomLanes);
        }
    }
    savedTime = time;
    return savedXPos;
}

void RhytmizationManager::PauseSpawner() {
    clock().Pause();
}

void RhytmizationManager::UnpauseSpawner() {
    clock().Resume();
}

// Cancels a pending finish first, since it would otherwise end the next run. The clock is touched
// only when musicManager is set, because clock() asserts on it. The timeline itself stays
// installed.
void RhytmizationManager::StopWalk() {
    CancelInvoke("FinishingGame");
    if (musicManager) clock().Stop();
    onsetsId = 0;
    chromasId = 0;
    savedTime = 0;
    savedXPos = 0;
}

void RhytmizationManager::FinishingGame() {
    if (gameStateManager) gameStateManager->GameFinish(true);
}
