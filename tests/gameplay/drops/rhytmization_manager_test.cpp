/*
 * Checks which lane each note gets, when drops are launched and with what flight time, and how the
 * audio is held against the walk's clock. LaneChoiceTest builds a bare driver with a hand-written
 * chroma track and calls the lane choice directly. WalkTest plays the game scene: Start prepares
 * the notes, subscribes to noteSpawned and starts the run, and the launches then collect as the
 * engine steps. The audio tests hook into the fixed step, so that the driver's currentTime and the
 * song clock are read at the same moment. Part of the walk's state is static and is read through
 * the classes rather than the driver.
 */
#include "gameplay/drops/rhytmization_manager.h"
#include "content/library/songs_data.h"
#include "gameplay/audio/music_manager.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/drops/path_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "platform/engine/preferences.h"
#include "tests/gameplay/song_run_fixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace gameplay_test {
namespace {

using Kivomar::Framework::GameStateManager;

class LaneChoiceTest : public ::testing::Test {
  protected:
    // The three chroma frames carry the pitch classes 7, 3 and 11, all different, so the lane
    // returned tells which frame was used.
    LaneChoiceTest() {
        engine.Build([this] {
            driver = &engine.CreateGameObject("driver").AddComponent<RhytmizationManager>();
        });
        auto song = std::make_shared<SongsData>();
        song->chromas = {{0, 0.5f, 7}, {0.5f, 0.5f, 3}, {1.0f, 0.5f, 11}};
        driver->songsData = song;
    }
    engine::Engine engine;
    RhytmizationManager* driver = nullptr;
};

// The steps run in order on one driver because each result depends on the note before it. The note
// at 0.7 s comes 0.1 s after the one at 0.6 s, so it stays in lane 3 although frame 2 would give
// 11. The note at 1.0 s comes 0.3 s later and does move to 11.
TEST_F(LaneChoiceTest, NotesWithinAQuarterSecondShareTheLane) {
    struct Step {
        float time;
        int chromasId;
        int lane;
    };
    // Until 0.25 s the initial lane 0 stays; later notes take their chroma frame's pitch class,
    // except when closer than 0.25 s to the previous note.
    for (const Step& step : {Step{0.0f, 0, 0}, Step{0.25f, 0, 0}, Step{0.6f, 1, 3},
                             Step{0.7f, 2, 3}, Step{1.0f, 2, 11}}) {
        driver->onsetsId = step.chromasId;
        driver->chromasId = step.chromasId;
        EXPECT_EQ(driver->CheckAndSetupFinalXDestinationAccordingly(step.time), step.lane)
            << step.time;
    }
}

// An onset index of 3 lies one past the last of the three chroma frames. The notes are a second
// apart, so the quarter-second rule holds no lane back. With 400 draws over ten lanes, the chance
// that one stays empty is negligible, so the exact count of 10 is a stable check.
TEST_F(LaneChoiceTest, PastTheChromaTrackLanesAreRandomZeroToNine) {
    driver->onsetsId = 3;
    driver->chromasId = 2;
    std::map<int, int> lanes;
    for (int i = 0; i < 400; ++i) {
        ++lanes[driver->CheckAndSetupFinalXDestinationAccordingly(1.0f + static_cast<float>(i))];
    }
    EXPECT_EQ(lanes.size(), 10u);
    EXPECT_EQ(lanes.begin()->first, 0);
    EXPECT_EQ(lanes.rbegin()->first, 9);
}

// Seeks land on whole samples of the 8 kHz test clip.
constexpr double kOneSample = 1.0 / 8000 + 1e-6;

// The walk on the game scene: flight times, the one realignment, the end.
class WalkTest : public SongRunTest {
  protected:
    struct Launch {
        int note;
        float flightTime;
        double at;        // unscaled time of the launching frame
        double stepTime;  // scaled time of the launching fixed step
    };
    // Call this once per test, since each call adds another subscription and launches would be
    // recorded twice. The subscription comes before GameStart so that the first note is caught
    // too. The engine is not stepped here; the test decides how long the run goes on.
    void Start(const std::vector<float>& notes) {
        Prepare(notes, std::nullopt);
        driver = engine.FindObjectOfType<RhytmizationManager>();
        driver->noteSpawned.Subscribe([this](int note, PaintDrop& drop) {
            launches.push_back(
                {note, drop.movingLogic->animTime, engine.time().unscaledTime, engine.time().time});
        });
        handles.controller->GameStart();
    }
    RhytmizationManager* driver = nullptr;
    std::vector<Launch> launches;
};

// The notes at 0 and 0.5 s come before the audio has been realigned and fly exactly the 2.3 s lead
// time. The flights at 4 and 5 s are fitted to the audio and may differ by up to 0.02 s. At the
// end the counters hold the last note's index, 3, and its time, 5.
TEST_F(WalkTest, EarlyNotesFlyTheLeadTimeAndLaterOnesMeetTheAudio) {
    Start({0.0f, 0.5f, 4.0f, 5.0f});
    engine.RunFor(9.0);
    ASSERT_EQ(launches.size(), 4u);
    EXPECT_FLOAT_EQ(launches[0].flightTime, 2.3f);
    EXPECT_FLOAT_EQ(launches[1].flightTime, 2.3f);
    EXPECT_TRUE(driver->setupSong()) << "the audio was realigned once it passed the lead time";
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_NEAR(launches[i].flightTime, 2.3f, 0.02f) << "note " << i;
    }
    EXPECT_EQ(GlobalInfos::note_midi, 3);
    EXPECT_EQ(GlobalInfos::playtime_midi, 5);
}

// An own song's chart carries each note's lane: the drops fall there, not where the chroma
// track would put them.
TEST_F(WalkTest, ChartedNotesFallInTheirOwnLanes) {
    // A lane's x is its distance from lane 6 times 0.3, so lanes 2, 9 and 4 give -1.2, 0.9 and
    // -0.6. The chart has to be in GlobalInfos before Start prepares the run.
    const std::vector<std::pair<float, int>> chart = {{0.0f, 2}, {1.0f, 9}, {2.0f, 4}};
    for (const auto& [time, lane] : chart) {
        Kivomar::ContentReader::NoteData note;
        note.timeAppear = time;
        note.stringIndex = lane;
        GlobalInfos::playerSongChart.push_back(note);
    }
    std::vector<float> xs;
    Start({0.0f, 1.0f, 2.0f, 3.0f});  // the onsets: one more than the chart keeps
    // Subscribing after Start still catches every drop, because launches happen only as the engine
    // steps. Three drops are expected from four onsets: the chart sets the number of notes as well
    // as their lanes.
    driver->noteSpawned.Subscribe(
        [&xs](int, PaintDrop& drop) { xs.push_back(drop.transform().localPosition().x); });
    engine.RunFor(6.0);
    ASSERT_EQ(xs.size(), chart.size());
    for (size_t i = 0; i < chart.size(); ++i) {
        EXPECT_FLOAT_EQ(xs[i],
                        static_cast<float>(chart[i].second - PaintingDropsSpawner::kCentreLane) *
                            PaintingDropsSpawner::kLaneSpacing)
            << i;
    }
}

// The player's offsets move the meeting, not the notes: a visual offset shortens every flight,
// an audio offset sets the source ahead of what is heard. Stored values past 300 ms count as 300.
struct OffsetCase {
    int audioMs, visualMs;
    float flight;
    double sourceAhead;
};
class OffsetWalkTest : public WalkTest, public ::testing::WithParamInterface<OffsetCase> {};

// The offsets are stored before Start so that the run begins with them. Two errors are tracked at
// each step: the heard position against the clock less the lead time, and the source's lead over
// the heard position against the audio offset. Only the worst of each is kept, so one bad step
// fails the test.
TEST_P(OffsetWalkTest, TheOffsetsMoveTheDropsMeetingWithTheHeardNote) {
    const OffsetCase& c = GetParam();
    engine::Preferences::SetInt("AudioOffsetMs", c.audioMs);
    engine::Preferences::SetInt("VisualOffsetMs", c.visualMs);
    Start({0.5f, 6.0f, 7.0f});
    double worstHeard = 0, worstAhead = 0;
    engine.AddHook(engine::FramePhase::FixedStep, [&] {
        // Before the realignment, and once the walk has ended, the audio is not bound to the
        // clock, so those steps are not measured.
        if (!driver->setupSong() || !RhytmizationManager::kivoRhythmInitialized) return;
        const SongClock& clock = handles.music->songClock();
        const double heard = clock.AudioPositionNow();
        worstHeard = std::max(worstHeard, std::abs(heard - (driver->currentTime - 2.3f)));
        const double source =
            handles.music->delayedAudioSource->time() - SongClock::StepLag(engine.time());
        worstAhead = std::max(worstAhead, std::abs(source - heard - c.sourceAhead));
    });
    engine.RunFor(9.0);
    ASSERT_EQ(launches.size(), 3u);
    for (const Launch& launch : launches)
        EXPECT_NEAR(launch.flightTime, c.flight, 0.02f) << "note " << launch.note;
    EXPECT_LT(worstHeard, 2 * kOneSample);
    EXPECT_LT(worstAhead, 2 * kOneSample);
}

INSTANTIATE_TEST_SUITE_P(Offsets, OffsetWalkTest,
                         ::testing::Values(OffsetCase{0, 0, 2.3f, 0},
                                           OffsetCase{40, 25, 2.275f, 0.04},
                                           OffsetCase{-30, -120, 2.42f, -0.03},
                                           OffsetCase{500, -900, 2.6f, 0.3}));

TEST_F(WalkTest, TheAudioReadInAFixedStepIsAtTheStepsMoment) {
    Start({0.5f, 6.0f, 9.0f});
    const engine::audio::AudioSource& audio = *handles.music->delayedAudioSource;
    double worst = 0;
    int checked = 0;
    engine.AddHook(engine::FramePhase::FixedStep, [&] {
        if (!driver->setupSong() || !RhytmizationManager::kivoRhythmInitialized) return;
        // After the realignment the audio is one lead time behind the clock at every step.
        worst = std::max(worst, std::abs(handles.music->songClock().AudioPositionNow() -
                                         (driver->currentTime - 2.3f)));
        ++checked;
    });
    engine.RunFor(10.0);
    // Without a minimum number of measured steps, the test would pass even if the hook had skipped
    // them all and left the worst error at 0.
    ASSERT_GT(checked, 100);
    EXPECT_LT(worst, kOneSample);
    EXPECT_TRUE(audio.isPlaying());
}

// The notes at 8 and 12 s keep the walk going through the death at about 5 s and the three seconds
// measured after it.
TEST_F(WalkTest, AfterADeathInAFixedStepTheAudioResumesOneLeadTimeBehindTheClock) {
    Start({0.5f, 8.0f, 12.0f});
    bool died = false, resumed = false;
    double worst = 0;
    int checked = 0;
    engine.AddHook(engine::FramePhase::FixedStep, [&] {
        if (!died && driver->currentTime > 5.01f) {
            died = true;  // as the miss catcher does, from a trigger contact
            handles.controller->GameDie();
            return;
        }
        if (!resumed || !RhytmizationManager::kivoRhythmInitialized) return;
        worst = std::max(worst, std::abs(handles.music->songClock().AudioPositionNow() -
                                         (driver->currentTime - 2.3f)));
        ++checked;
    });
    engine.RunFor(6.0);
    ASSERT_TRUE(died);
    handles.controller->GameResume();
    engine.FindObjectOfType<TutManager>()->OnButtonDown();
    // Set only after the resume and the touch, so that the stretch between death and resume is not
    // measured.
    resumed = true;
    engine.RunFor(3.0);
    ASSERT_GT(checked, 100);
    EXPECT_LT(worst, kOneSample);
}

TEST_F(WalkTest, TheRunFinishesThreeSecondsAfterTheLastNote) {
    Start({0.5f, 1.0f});
    // Both loops are bounded by unscaled time, so a run that never launches or never finishes
    // fails the checks instead of hanging.
    while (launches.size() < 2 && engine.time().unscaledTime < 10)
        engine.Step();
    ASSERT_EQ(launches.size(), 2u);
    const double last = engine.time().time;
    while (!GameStateManager::finish && engine.time().unscaledTime < 20)
        engine.Step();
    EXPECT_NEAR(engine.time().time - last, 3.0, 0.05);
    EXPECT_FALSE(RhytmizationManager::kivoRhythmInitialized) << "further steps walk nothing";
}

// The onsets at 0.3 and 0.31 s stay two notes, however close they are; nothing merges or moves
// them.
TEST_F(WalkTest, AnOwnSongHasOneNotePerOnsetNumberedInOrder) {
    Start({0.3f, 0.31f, 2.0f});
    const auto& notes = RhytmizationManager::currentKivoBinTimestamps;
    ASSERT_EQ(notes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& note = notes[static_cast<size_t>(i)];
        EXPECT_EQ(note.nodeID, i);
        EXPECT_EQ(note.noteOrder, i);
        EXPECT_EQ(note.numberNoteID, i);
        EXPECT_EQ(note.type, Kivomar::ContentReader::NoteDataType::Single);
    }
    EXPECT_FLOAT_EQ(notes[1].timeAppear, 0.31f);
    EXPECT_EQ(RhytmizationManager::allbeats, 3);
}

TEST_F(WalkTest, NotesDueTogetherSpawnOnConsecutiveSteps) {
    Start({1.0f, 1.0f, 1.0f});
    engine.RunFor(3.0);
    ASSERT_EQ(launches.size(), 3u);
    // The recorded time is that of the frame, which two steps within one frame would share, so the
    // first launch is compared with the third and not with its neighbour.
    EXPECT_LT(launches[0].at, launches[2].at) << "one drop per physics step";
}

TEST_F(WalkTest, DropsReachTheTableAtSevenTenthsOfTheirFlight) {
    Start({0.5f});
    auto* paths = engine.FindObjectOfType<PathManager>();
    // Stays negative if the table is never reached, which the first check after the run catches.
    double tableAt = -1;
    paths->hitTable.Subscribe([&](float) { tableAt = engine.time().time; });
    while (launches.empty())
        engine.Step();
    const double launched = launches[0].stepTime;
    engine.RunFor(2.0);
    ASSERT_GE(tableAt, 0);
    // Counted from the launching step, tweens reach the table within one frame after 1.61 s.
    EXPECT_GE(tableAt - launched, 0.7 * 2.3 - 1e-6);
    EXPECT_LT(tableAt - launched, 0.7 * 2.3 + 1.0 / 60 + 1e-6);
}

}  // namespace
}  // namespace gameplay_test
