// The menu's music and the last song's title, on the null sound device.

#include "core/store/custom_user_data.h"
#include "ownsongs/menumusic/menu_music_manager.h"
#include "ownsongs/menumusic/title_update.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/ui/text.h"
#include "tests/common/scoped_test_preferences.h"
#include "tests/common/tone_wav.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::shared_ptr<SongsData> Song(std::string title) {
    auto song = std::make_shared<SongsData>();
    song->title = std::move(title);
    return song;
}

// The tone file lies in the directory of the test preferences, so each test has its own audio and
// its own unlocked songs.
class MenuMusicTest : public ::testing::Test {
  protected:
    MenuMusicTest() { test_common::WriteToneWav(audio(), 2.0); }

    fs::path audio() const { return preferences.Directory() / "tone.wav"; }
    // The same file serves for every song. Its path is copied into the function, but the file is
    // read later, so a test may replace the tone before the music is loaded.
    std::function<fs::path(const SongsData&)> AudioFile() const {
        return [file = audio()](const SongsData&) { return file; };
    }

    // Frames of the virtual clock, each after the worker's work asked for so far.
    void RunFor(double seconds) {
        // Counts unscaled time, so the loop also ends when a test has set the time scale to 0.
        const double end = engine.time().unscaledTime + seconds;
        while (engine.time().unscaledTime < end) {
            // Loading is finished before each frame, which keeps the tests' timings independent of
            // how fast the worker is.
            engine.WaitForWorker();
            engine.Step();
        }
    }

    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
};

TEST_F(MenuMusicTest, SongsWhoseTitleIsInTheUnlockedTextArePlayed) {
    CustomUserData::SaveSongUnlocked("Orbix");
    CustomUserData::SaveSongUnlocked("Harbor Lights Extended");
    MenuMusicManager* music = nullptr;
    engine.Build([&] {
        music = &engine.CreateGameObject("Music").AddComponent<MenuMusicManager>();
        // Filled in during Build, so the list is in place before the component's first frame.
        // "Dawn Hills" was not saved and must be missing from the result.
        music->clipsData = {Song("Orbix"), Song("Harbor Lights"), Song("Dawn Hills")};
    });
    engine.Step();
    ASSERT_EQ(music->unlockedClips.size(), 2u);
    EXPECT_EQ(music->unlockedClips[0]->title, "Orbix");
    EXPECT_EQ(music->unlockedClips[1]->title, "Harbor Lights");  // a part of a saved title
}

TEST_F(MenuMusicTest, OneUnlockedSongPlaysAgainAndAgainWithHalfASecondBetween) {
    CustomUserData::SaveSongUnlocked("Orbix");
    MenuMusicManager* music = nullptr;
    engine.Build([&] {
        music = &engine.CreateGameObject("Music").AddComponent<MenuMusicManager>();
        music->clipsData = {Song("Orbix")};
        music->audioFileOf = AudioFile();
    });
    // The checks fall at 0.3, 0.7, 2.8 and 3.3 s. The 2 s song starts at about 0.5 s and ends at
    // 2.5 s, and after another half second it starts again at about 3 s.
    RunFor(0.3);
    EXPECT_FALSE(music->source->isPlaying()) << "half a second of silence first";
    RunFor(0.4);
    ASSERT_TRUE(music->source->isPlaying());
    EXPECT_NEAR(music->source->clip()->Length(), 2.0, 1e-6);
    RunFor(2.1);
    EXPECT_FALSE(music->source->isPlaying()) << "the song ended; the next waits";
    RunFor(0.5);
    EXPECT_TRUE(music->source->isPlaying());
}

TEST_F(MenuMusicTest, NoUnlockedSongPlaysNothing) {
    MenuMusicManager* music = nullptr;
    engine.Build([&] {
        music = &engine.CreateGameObject("Music").AddComponent<MenuMusicManager>();
        music->clipsData = {Song("Orbix")};
        music->audioFileOf = AudioFile();
    });
    // Twice the half second after which an unlocked song would have started.
    RunFor(1.0);
    EXPECT_TRUE(music->unlockedClips.empty());
    EXPECT_FALSE(music->source->isPlaying());
}

class TitleUpdateTest : public MenuMusicTest {
  protected:
    TitleUpdate& Build() {
        TitleUpdate* title = nullptr;
        engine.Build([&] {
            engine::GameObject& object = engine.CreateGameObject("Title");
            // The Text sits on the same object and is added first. Nothing here hands it to
            // TitleUpdate, which has to find it by itself.
            object.AddComponent<engine::ui::Text>();
            title = &object.AddComponent<TitleUpdate>();
            title->songsData = {Song("Orbix"), Song("Harbor Lights")};
            title->audioFileOf = AudioFile();
        });
        return *title;
    }
};

TEST_F(TitleUpdateTest, WithoutALastSongTheTutorialTitleShowsAndNothingPlays) {
    TitleUpdate& title = Build();
    // Longer than the three seconds after which a last song would start. The title expected below
    // is the first entry of songsData.
    RunFor(4);
    EXPECT_EQ(title.title->text, "Orbix");
    EXPECT_FALSE(title.audio->isPlaying());
}

TEST_F(TitleUpdateTest, TheLastSongsMusicStartsAfterThreeSecondsAndFadesInOverFive) {
    // Saved before Build(), so the title is already stored when the component starts.
    engine::Preferences::SetString(TitleUpdate::kLastSongKey, "Harbor Lights");
    // Replaces the fixture's 2 s tone, which would end long before the five-second fade does.
    test_common::WriteToneWav(audio(), 20.0);
    TitleUpdate& title = Build();
    engine.SetTimeScale(0);  // the fade runs on real time
    RunFor(2.9);
    EXPECT_EQ(title.title->text, "Harbor Lights");
    EXPECT_FALSE(title.audio->isPlaying());
    RunFor(0.2);
    EXPECT_TRUE(title.audio->isPlaying());
    // Now at 5.6 s, so 2.6 s into the fade that began at 3 s: 1 - (1 - 0.52)² is about 0.77,
    // inside the tolerance.
    RunFor(2.5);
    // Halfway through the fade, under the tweens' default ease (out-quad): three quarters.
    EXPECT_NEAR(title.audio->volume(), 0.75f, 0.05f);
    // Reaches 8.6 s, past the end of the fade at 8 s.
    RunFor(3);
    EXPECT_FLOAT_EQ(title.audio->volume(), 1.0f);
}

}  // namespace
