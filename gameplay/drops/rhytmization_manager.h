#pragma once
// The rhythm driver: walks the note timeline against the song clock at every physics step and
// asks the spawner for one drop per note, choosing lanes from the song's chroma track. The
// song's audio runs one lead time behind the clock (SongClock, held by the music manager), so a
// drop launched at its note's time meets the paddle when the note sounds. The timeline is
// process-wide: the progress bar and the canvas painter read it without a reference to the
// driver.

#include "content/note_data.h"
#include "gameplay/audio/song_clock.h"
#include "platform/analysis/analysis_tracks.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <memory>
#include <vector>

class PaintingDropsSpawner;
class PaintOnCanvas;
class MusicManager;
class PaintDrop;
struct SongsData;
namespace Kivomar::Framework {
class GameStateManager;
}

class RhytmizationManager : public engine::Component {
  public:
    static constexpr float kFinishDelay = 3.0f;     // after the last note
    static constexpr float kLaneRepickGap = 0.25f;  // closer notes share a lane
    static constexpr int kRandomLanes = 10;         // lanes 0-9 past the chroma track

    static inline std::vector<Kivomar::ContentReader::NoteData> currentKivoBinTimestamps;
    static inline bool kivoRhythmInitialized = false;
    static inline int allbeats = 0;
    static void ResetStaticState();

    engine::Ref<PaintingDropsSpawner> paintingDropsSpawner;
    engine::Ref<PaintOnCanvas> paintOnCanvas;
    engine::Ref<MusicManager> musicManager;
    engine::Ref<Kivomar::Framework::GameStateManager> gameStateManager;
    std::shared_ptr<const SongsData> songsData;
    bool recording = false;
    float currentTime = 0;  // the song clock at the latest step of the walk
    int onsetsId = 0;
    int chromasId = 0;
    float savedTime = 0;
    int savedXPos = 0;

    // Every drop launched for a note: the note's index in the timeline and the drop.
    engine::Event<int, PaintDrop&> noteSpawned;

    void UpdateCurrentMusicTimeStamps(std::vector<Kivomar::ContentReader::NoteData> timestamps);
    void UpdateTimeStampsForLocalSong(
        const std::shared_ptr<const engine::analysis::AnalysisTracks>& dat);
    void SetupSongTrack(std::shared_ptr<const SongsData> songData);
    void PauseSpawner();
    void UnpauseSpawner();
    // Ends the walk of the last run: no clock until SetupSongTrack, no pending finish.
    void StopWalk();
    void FinishingGame();
    int CheckAndSetupFinalXDestinationAccordingly(float time);
    static int GetAllBeatsInSong() { return allbeats; }

    void FixedUpdate() override { SpawnBalls(); }
    void SpawnBalls();

    // The song clock's state under the names the walk gives it. Without the music manager there
    // is no clock, and nothing to walk.
    bool initialized() const { return musicManager && clock().initialized(); }
    bool pause() const { return clock().pause(); }
    float timeAtStart() const { return clock().timeAtStart(); }
    bool setupSong() const { return clock().setupSong(); }

  private:
    SongClock& clock() const;
    void Spawn(float flightTime);
    void InstallTimeline();

    std::shared_ptr<const engine::analysis::AnalysisTracks> localSongTracks_;
    bool chartLanes_ = false;  // the timeline's notes carry their lanes
    float visualOffset_ = 0;   // seconds, read when the clock starts
};
