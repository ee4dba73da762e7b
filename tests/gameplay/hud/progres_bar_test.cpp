/*
 * Checks how far a run is said to have come, how many stars that earns and what the bar and star
 * animator show for it. Completion and the star thresholds are tested as plain functions first.
 * StarsTest then sets up a bar over a static timeline and moves the run by writing
 * GlobalInfos::note_midi, and BarFigureTest adds the text and fills to that same bar. Timeline,
 * note index and run flags are static, so the fixture resets them before and after each test.
 */
#include "gameplay/hud/progres_bar.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/ending/stars_animation.h"
#include "gameplay/run/game_state_manager.h"
#include "gameplay/run/global_infos.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

TEST(ProgresBar, CompletionIsTheLastSpawnedNoteOverTheTimeline) {
    struct Case {
        int lastNote, notes;
        bool anySpawned;
        float completion;
    };
    // The index is divided by the number of notes less one, so note 30 of 101 gives 30 / 100 = 0.3
    // and the last note gives 1. A single note leaves nothing to divide by, so whether it has
    // spawned decides between 0 and 1. An empty timeline gives 0.
    for (const Case& c :
         {Case{30, 101, true, 0.3f}, Case{100, 101, true, 1.0f}, Case{5, 101, true, 0.05f},
          Case{0, 1, false, 0.0f}, Case{0, 1, true, 1.0f}, Case{0, 0, false, 0.0f}}) {
        EXPECT_FLOAT_EQ(ProgresBar::Completion(c.lastNote, c.notes, c.anySpawned), c.completion)
            << c.lastNote << " of " << c.notes;
    }
}

// The thresholds are exclusive: exactly 0.1, 0.3 and 0.7 still give the lower count, and the next
// hundredth gives the higher one.
TEST(ProgresBar, StarsAboveTenThirtyAndSeventyPercent) {
    struct Case {
        float completion;
        int stars;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{0.1f, 0}, Case{0.11f, 1}, Case{0.3f, 1},
                          Case{0.31f, 2}, Case{0.7f, 2}, Case{0.71f, 3}, Case{1.0f, 3}}) {
        EXPECT_EQ(ProgresBar::StarsFor(c.completion), c.stars) << c.completion;
    }
}

// A bar over a 101-note timeline, so the last spawned note's index is the percentage, with a
// star animator that has the three flags.
class StarsTest : public ::testing::Test {
  protected:
    // The statics are reset first and the timeline is sized afterwards, so the bar starts from a
    // known state with 101 notes, whatever ran before. The controller gets its three flags before
    // the animator takes it.
    StarsTest() {
        ResetRunStaticState();
        RhytmizationManager::currentKivoBinTimestamps.resize(101);
        auto controller = std::make_shared<engine::anim::AnimatorController>();
        for (const char* flag : kFlags)
            controller->AddParameter(flag, engine::anim::ParameterType::Bool);
        engine.Build([&] {
            engine::GameObject& object = engine.CreateGameObject("bar");
            auto& animator = object.AddComponent<engine::anim::Animator>();
            animator.SetController(controller);
            stars = &object.AddComponent<StarsAnimation>();
            stars->animator = animator;
            bar = &object.AddComponent<ProgresBar>();
            bar->starsAnimation = *stars;
        });
        engine.Step();
    }
    // The timeline and the run flags outlive the fixture and would otherwise carry over into the
    // next test in the same process.
    ~StarsTest() override { ResetRunStaticState(); }

    // The stars the animator shows: the one flag set names them; anything else is -1.
    int Shown() const {
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            if (!stars->animator->GetBool(kFlags[static_cast<size_t>(i)])) continue;
            // A second flag set at the same time makes the result ambiguous, so it is reported as
            // -1 instead of the higher star.
            if (shown != 0) return -1;
            shown = i + 1;
        }
        return shown;
    }

    static constexpr std::array<const char*, 3> kFlags = {"FirstStar", "SecoundStar", "ThirdStar"};
    engine::Engine engine;
    StarsAnimation* stars = nullptr;
    ProgresBar* bar = nullptr;
};

TEST_F(StarsTest, CountedAndShownStarsAtTheEdgesOfTenThirtyAndSeventyPercent) {
    struct Case {
        int lastNote, counted, shown;
    };
    // The animation compares 30 % and 70 % in double precision: 0.3f lies above the double 0.3,
    // so a run at exactly 30 % counts one star and shows two; 0.7f lies below 0.7.
    for (const Case& c : {Case{0, 0, 0}, Case{10, 0, 0}, Case{11, 1, 1}, Case{30, 1, 2},
                          Case{31, 2, 2}, Case{70, 2, 2}, Case{71, 3, 3}, Case{100, 3, 3}}) {
        GlobalInfos::note_midi = c.lastNote;
        // The cases share one animator, so each starts from a restarted animation and Shown reads
        // what this case has set.
        stars->RestartStarAnimation();
        EXPECT_EQ(bar->GetStarsComplitionInfo(), c.counted) << c.lastNote << " %";
        bar->StarAnimatioTriger();
        EXPECT_EQ(Shown(), c.shown) << c.lastNote << " %";
    }
}

// The bar with its figure and its two fills, over the same 101-note timeline.
class BarFigureTest : public StarsTest {
  protected:
    // The base constructor has already built the bar and stepped the engine, so the text and the
    // two fills are attached to an existing bar.
    BarFigureTest() {
        engine.Build([&] {
            engine::GameObject& object = engine.CreateGameObject("figure");
            bar->TextHealt = object.AddComponent<engine::ui::Text>();
            bar->ImgHealtBar = object.CreateChild("fill").AddComponent<engine::ui::Image>();
            bar->ImgHealtBar2 = object.CreateChild("fill2").AddComponent<engine::ui::Image>();
        });
        engine.Step();
    }
    std::string Figure() const { return bar->TextHealt->text; }
    float Fill() const { return bar->ImgHealtBar->fillAmount(); }
    // The bar picks up the new index only while the engine runs, hence the step. With 101 notes
    // the index is also the percentage expected.
    void Reach(int lastNote) {
        GlobalInfos::note_midi = lastNote;
        engine.Step();
    }

    engine::ScopedTestPreferences preferences;
};

using Run = Kivomar::Framework::GameStateManager;

TEST_F(BarFigureTest, TheBarFollowsTheRunAndTheEndingGoesOnFromWhereItWas) {
    Reach(40);
    EXPECT_NE(Figure(), "40%") << "a run not yet started follows nothing";
    Run::gameStarted = true;
    for (int reached : {0, 12, 55}) {
        Reach(reached);
        EXPECT_EQ(Figure(), std::to_string(reached) + "%");
        EXPECT_FLOAT_EQ(Fill(), static_cast<float>(reached) / 100);
    }
    // A death ends the run there: the ending's count never drops below what was shown.
    Run::finish = true;
    bar->AnimateValueProgress();
    // Every frame is checked, because a count that began again from 0 would show only in the first
    // frames and be back at 55% by the end.
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        ASSERT_EQ(Figure(), "55%") << "frame " << frame;
    }
    engine.RunFor(ProgresBar::kAnimationTime);
    EXPECT_EQ(Figure(), "55%");
    EXPECT_FLOAT_EQ(Fill(), 0.55f);

    // A restart in the same scene starts the next run's bar from nothing.
    bar->ResetForRun();
    Run::ResetRunFlags();
    engine.Step();
    EXPECT_EQ(Figure(), "0%");
    EXPECT_FLOAT_EQ(Fill(), 0);
}

// The last index, 100, is 100 / 100 of the timeline. The figure has to hold at 100% in each frame
// after the ending starts, even though the ending animation and the jump to complete are requested
// one after the other.
TEST_F(BarFigureTest, AFinishedSongReadsOneHundredFromItsLastNoteToTheResult) {
    Run::gameStarted = true;
    Reach(100);
    EXPECT_EQ(Figure(), "100%");
    Run::finish = true;
    bar->AnimateValueProgress();
    bar->SetProgressToComplete();
    for (int frame = 0; frame < 30; ++frame) {
        engine.Step();
        ASSERT_EQ(Figure(), "100%") << "frame " << frame;
    }
}

}  // namespace
