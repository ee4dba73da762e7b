// The importer in an engine of its own: when the run may start, and how an import ends without
// one.

#include "ownsongs/import/song_importer.h"

#include "gameplay/run/global_infos.h"
#include "ownsongs/import/chart_difficulty_picker.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Results are published through the statics of GlobalInfos, which outlive a test. They are reset
// before the engine is built and again afterwards, so that no song leaks into the next test.
class SongImporterTest : public ::testing::Test {
  protected:
    SongImporterTest() {
        GlobalInfos::Reset();
        SongImporter::ResetStaticState();
        engine.Build([this] {
            importer = &engine.CreateGameObject("Importer").AddComponent<SongImporter>();
        });
        // `ended` tells three outcomes apart: unset while no end was reported, an empty text after
        // a cancel, and a message after a failure.
        importer->importEnded.Subscribe([this](const std::string& message) { ended = message; });
        engine.Step();
    }
    // Runs before the members are destroyed, so the engine and the importer still exist while the
    // statics are cleared.
    ~SongImporterTest() override {
        GlobalInfos::Reset();
        SongImporter::ResetStaticState();
    }

    // Frames until `done`, each after a short real pause, so the worker's answers come in as
    // they would in a window; at most 60 s of real time.
    template <class Done>
    void StepUntil(Done done) {
        // Measured on the real clock, since the worker runs in real time however far the engine's
        // virtual time has moved.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine.Step();
        }
        // `done` is called once more here, so it must be a plain question without side effects.
        ASSERT_TRUE(done());
    }

    engine::LogCapture log;
    engine::ScopedTestPreferences preferences;
    engine::TemporaryDirectory folder;
    engine::Engine engine;
    // Set in the constructor and not owned here: the component lives in `engine`.
    SongImporter* importer = nullptr;
    std::optional<std::string> ended;
};

// 147 s of strikes, 6.5 MB: its analysis takes far longer than the frames below.
TEST_F(SongImporterTest, TheRunWaitsForTheWholeAnalysis) {
    const fs::path file = folder.Path() / "long.wav";
    test_common::WriteBeatWav(file, 147);
    importer->ImportSong(file.string());
    // The clip is published as soon as the song is decoded, before the analysis ends, so it marks
    // the moment between the two stages.
    StepUntil([] { return GlobalInfos::playerSongClip != nullptr; });
    EXPECT_TRUE(GlobalInfos::PlayerLocalSong);
    engine.RunFor(7.5);  // virtual time: the analysis goes on
    ASSERT_EQ(importer->data, nullptr) << "the analysis was expected to take longer than this";
    EXPECT_TRUE(importer->busy()) << "the run must not start on a partial timeline";
    EXPECT_EQ(GlobalInfos::playerSongRhythmData, nullptr);

    StepUntil([this] { return !importer->busy(); });
    ASSERT_NE(GlobalInfos::playerSongRhythmData, nullptr);
    // Compares the pointers: the run gets the very data the importer holds, not a copy.
    EXPECT_EQ(GlobalInfos::playerSongRhythmData, importer->data);
    // 147 s at two strikes a second are about 294 onsets. The lower bound leaves room for a few
    // missed ones but not for a partial timeline.
    EXPECT_GT(GlobalInfos::playerSongRhythmData->onsets.size(), 250u);
    EXPECT_FALSE(ended.has_value());
}

// No video over the list: nothing more to wait for once the beats are found.
TEST_F(SongImporterTest, TheRunStartsAsSoonAsTheAnalysisIsDone) {
    const fs::path file = folder.Path() / "short.wav";
    test_common::WriteBeatWav(file, 26);
    importer->ImportSong(file.string());
    // Waiting lets the worker finish, and the frame after it lets the importer take the answer.
    // Both are needed before `data` can be checked.
    engine.WaitForWorker();
    engine.Step();
    ASSERT_NE(importer->data, nullptr);
    // The importer may take two more frames to hand its data over to the run.
    engine.RunFrames(2);
    EXPECT_FALSE(importer->busy());
    EXPECT_EQ(GlobalInfos::playerSongRhythmData, importer->data);
}

// Strikes 0.2 s apart: Hard plays each, Easy and Normal fewer, as far apart as they promise.
TEST_F(SongImporterTest, TheRunIsChartedAtTheStoredDifficulty) {
    const fs::path file = folder.Path() / "quick.wav";
    // 30 s with a strike every 0.2 s make about 150 strikes.
    test_common::WriteBeatWav(file, 30, 22050, 0.2);
    std::map<ownsongs::ChartDifficulty, size_t> notes;
    // One importer takes the same file three times, so this also shows that a finished import
    // leaves it ready for the next.
    for (ownsongs::ChartDifficulty difficulty :
         {ownsongs::ChartDifficulty::Hard, ownsongs::ChartDifficulty::Normal,
          ownsongs::ChartDifficulty::Easy}) {
        SCOPED_TRACE(std::string(ownsongs::ChartDifficultyName(difficulty)));
        // Stored before the import starts, because the difficulty reaches the importer through the
        // preferences and not as an argument.
        engine::Preferences::SetInt(ownsongs::kChartDifficultyKey, static_cast<int>(difficulty));
        importer->ImportSong(file.string());
        engine.WaitForWorker();
        engine.Step();
        engine.RunFrames(2);
        ASSERT_FALSE(importer->busy());
        ASSERT_FALSE(ended.has_value()) << *ended;
        ASSERT_NE(importer->data, nullptr);
        const auto& chart = GlobalInfos::playerSongChart;
        notes[difficulty] = chart.size();
        const float gap = ownsongs::RulesFor(difficulty).minGap;
        // The small allowance is for float rounding when two times are subtracted. A chart with
        // fewer than two notes skips this loop, and the counts below catch that.
        for (size_t i = 1; i < chart.size(); ++i)
            EXPECT_GE(chart[i].timeAppear - chart[i - 1].timeAppear, gap - 1e-4f);
    }
    // `data` is from the last round, played on Easy. The comparison with Hard still holds, as the
    // onsets come from the song and the difficulty only thins the chart.
    EXPECT_EQ(notes[ownsongs::ChartDifficulty::Hard], importer->data->onsets.size());
    EXPECT_LT(notes[ownsongs::ChartDifficulty::Normal], notes[ownsongs::ChartDifficulty::Hard]);
    EXPECT_LT(notes[ownsongs::ChartDifficulty::Easy], notes[ownsongs::ChartDifficulty::Normal]);
    // Of about 150 strikes, one in three leaves 50 and one in four about 37.
    EXPECT_GT(notes[ownsongs::ChartDifficulty::Easy], 35u);  // one strike in three or four
}

TEST_F(SongImporterTest, AStoredDifficultyTheGameDoesNotKnowIsNormal) {
    EXPECT_EQ(ownsongs::StoredChartDifficulty(), ownsongs::ChartDifficulty::Normal);
    engine::Preferences::SetInt(ownsongs::kChartDifficultyKey, 7);
    EXPECT_EQ(ownsongs::StoredChartDifficulty(), ownsongs::ChartDifficulty::Normal);
    // 0 is a real value, Easy, so it must not be mistaken for a missing setting, which gives
    // Normal.
    engine::Preferences::SetInt(ownsongs::kChartDifficultyKey, 0);
    EXPECT_EQ(ownsongs::StoredChartDifficulty(), ownsongs::ChartDifficulty::Easy);
}

TEST_F(SongImporterTest, AFileThatCannotBeDecodedEndsTheImportWithItsName) {
    const fs::path file = folder.Path() / "notes.mp3";
    // The size lies inside the window for songs, so the file gets as far as the decoder and fails
    // there.
    std::ofstream(file) << std::string(1'500'000, 'x');
    importer->ImportSong(file.string());
    engine.WaitForWorker();
    engine.Step();
    ASSERT_TRUE(ended.has_value());
    EXPECT_NE(ended->find("notes.mp3"), std::string::npos) << *ended;
    EXPECT_FALSE(importer->busy());
    EXPECT_FALSE(GlobalInfos::PlayerLocalSong);
    // Frames well past the failure, to show that nothing delayed still publishes a timeline.
    engine.RunFor(8);
    EXPECT_EQ(GlobalInfos::playerSongRhythmData, nullptr);
}

TEST_F(SongImporterTest, ACancelledImportEndsAtOnceAndWhatTheWorkerStillSendsIsDropped) {
    const fs::path file = folder.Path() / "long.wav";
    test_common::WriteBeatWav(file, 147);
    importer->ImportSong(file.string());
    // Cancelling only once the clip is out means that Cancel() has to take it back, which the
    // checks below look for.
    StepUntil([] { return GlobalInfos::playerSongClip != nullptr; });
    importer->Cancel();
    // An unset optional is not equal to "", so this also proves that the end was reported, and
    // before any further frame.
    EXPECT_EQ(ended, "");
    EXPECT_FALSE(importer->busy());
    EXPECT_EQ(GlobalInfos::playerSongClip, nullptr);
    EXPECT_FALSE(GlobalInfos::PlayerLocalSong);
    // Lets the worker finish and then gives its late answers frames to arrive in. They must change
    // nothing.
    engine.WaitForWorker();
    engine.RunFor(8);
    EXPECT_EQ(importer->data, nullptr);
    EXPECT_EQ(GlobalInfos::playerSongRhythmData, nullptr);
}

TEST_F(SongImporterTest, ASecondPressDuringAnImportIsIgnored) {
    const fs::path file = folder.Path() / "short.wav";
    test_common::WriteBeatWav(file, 26);
    importer->ImportSong(file.string());
    // This file does not exist. Had the second call been accepted, currentFile() would name it and
    // no data would arrive.
    importer->ImportSong((folder.Path() / "other.wav").string());
    EXPECT_EQ(importer->currentFile(), file.string());
    engine.WaitForWorker();
    engine.Step();
    EXPECT_NE(importer->data, nullptr);
}

}  // namespace
