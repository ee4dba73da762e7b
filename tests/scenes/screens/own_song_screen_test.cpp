// The own-song list over the home screen: what the scan finds becomes rows, a row's press shows
// the import overlay, and an import that fails takes the overlay down again and says why.

#include "gameplay/run/global_infos.h"
#include "ownsongs/import/chart_difficulty_picker.h"
#include "ownsongs/import/example_local_song_listener.h"
#include "ownsongs/import/find_loading_screan.h"
#include "ownsongs/import/local_songs_listener.h"
#include "ownsongs/import/own_song_places.h"
#include "ownsongs/import/setup_song_local_panels.h"
#include "ownsongs/import/song_importer.h"
#include "platform/engine/game_object.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "scenes/scene_names.h"
#include "tests/common/temporary_directory.h"
#include "tests/common/tone_wav.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>

namespace screen_test {
namespace {

namespace fs = std::filesystem;

// Points the song scan at a folder inside a temporary directory. That folder does not exist until
// a test writes its first file with Song, so a test that writes none starts from an empty list.
class OwnSongScreenTest : public ScreenSceneTest {
  protected:
    // The base constructor has already started the services but loaded no screen, so the places
    // added here are in the resources before the home scene is loaded. The ads flag is set after
    // Reset so that the reset cannot undo it.
    OwnSongScreenTest() {
        GlobalInfos::Reset();
        GlobalInfos::adsAreReady = true;
        SongImporter::ResetStaticState();
        // The user's own music folder stays out of it.
        setenv("XDG_MUSIC_DIR", (folder.Path() / "no music").c_str(), 1);
        auto places = std::make_shared<ownsongs::OwnSongPlaces>();
        places->musicDirs = {music()};
        engine.resources().Add(ownsongs::OwnSongPlaces::kName, places);
    }
    ~OwnSongScreenTest() override {
        unsetenv("XDG_MUSIC_DIR");
        GlobalInfos::Reset();
        SongImporter::ResetStaticState();
    }

    fs::path music() const { return folder.Path() / "music"; }
    // The default size is large enough for the scan to list the file, where the 1000 bytes of
    // "tiny.mp3" are not. The content is a run of 'x', so an import of it gets as far as decoding
    // and fails there.
    void Song(const std::string& name, std::uintmax_t bytes = 2'000'000) {
        fs::create_directories(music());
        std::ofstream(music() / name) << std::string(bytes, 'x');  // not audio at all
    }

    // The list as the own-song entry opens it, once the scan has come back.
    void OpenList() {
        // The half second lets the scan start, WaitForWorker lets it finish off the main thread,
        // and the two frames let its result arrive and become rows. Without any one of these a
        // test could look at the list too early.
        Load(scene_names::kHome.name);
        engine.FindObjectOfType<LocalSongsListener>(true)->ImportSongs(nullptr);
        engine.RunFor(0.5);
        engine.WaitForWorker();
        engine.RunFrames(2);
    }

    // The `true` also finds inactive objects, which is needed because tests ask for the overlay
    // while it is down.
    engine::GameObject& Overlay() const {
        return engine.FindObjectOfType<LoadingCanvas>(true)->gameObject();
    }
    std::string Message() const {
        return engine.FindObjectOfType<LocalSongsListener>(true)->message->text;
    }

    engine::TemporaryDirectory folder;
};

// Four files leave two rows: one is too small and one is a picture. "Second.mp3" is written first
// yet listed last, so the order comes from the names and not from creation.
TEST_F(OwnSongScreenTest, TheEntryOpensTheListOfTheSongsInTheMusicFolders) {
    Song("Second.mp3");
    Song("First Song.one.mp3");
    Song("tiny.mp3", 1000);
    Song("cover.jpg");
    OpenList();
    // Only the last extension is cut: "First Song.one.mp3" is shown as "First Song.one".
    EXPECT_FALSE(ControlsNamed(engine, "First Song.one").empty());
    EXPECT_FALSE(ControlsNamed(engine, "Second").empty());
    EXPECT_TRUE(ControlsNamed(engine, "tiny").empty());
    EXPECT_EQ(GlobalInfos::songNames, (std::vector<std::string>{"First Song.one", "Second"}));
    EXPECT_EQ(GlobalInfos::songPaths.front(), (music() / "First Song.one.mp3").string());
    auto* scanner = engine.FindObjectOfType<SetupSongLocalPanels>(true);
    EXPECT_EQ(scanner->statusText->text, "2 songs");
    // Back closes it; the entry again shows the same list without a new scan.
    Click(CentreOf(ControlsNamed(engine, "back").front()->gameObject()));
    EXPECT_TRUE(ControlsNamed(engine, "Second").empty());
    // A probe for a second scan: this file would appear in the list if the folder were read again.
    Song("Third.mp3");
    engine.FindObjectOfType<LocalSongsListener>(true)->ImportSongs(nullptr);
    engine.RunFor(0.5);
    engine.WaitForWorker();
    engine.RunFrames(2);
    EXPECT_FALSE(ControlsNamed(engine, "Second").empty());
    EXPECT_TRUE(ControlsNamed(engine, "Third").empty());
}

// No list is opened here: the names are published by the home scene alone, and with their
// extension, unlike the names the opened list leaves in the same field. The two checks bracket the
// delay, with nothing at about 0.35 s and the song there by about half a second.
TEST_F(OwnSongScreenTest, TheMenuLogsItsFoldersAndPublishesTheirSongsByWholeNameUnasked) {
    Song("Second.mp3");
    Load(scene_names::kHome.name);
    EXPECT_TRUE(log.Contains("GetDrives Drive: " + music().string()));
    engine.RunFor(0.3);
    // Waiting here makes the empty check mean that nothing was published yet, and not that the
    // worker was slow.
    engine.WaitForWorker();
    engine.RunFrames(2);
    EXPECT_TRUE(GlobalInfos::songNames.empty()) << "0.35 s after the menu starts";
    engine.RunFor(0.1);
    engine.WaitForWorker();
    engine.RunFrames(2);
    EXPECT_EQ(GlobalInfos::songNames, std::vector<std::string>{"Second.mp3"});
    EXPECT_EQ(GlobalInfos::songPaths, std::vector<std::string>{(music() / "Second.mp3").string()});
}

TEST_F(OwnSongScreenTest, ListeningToARowPlaysItWithTheCirclePulsingUntilTheListCloses) {
    fs::create_directories(music());
    // A real audio file, because the filler Song writes has no beats to find.
    test_common::WriteBeatWav(music() / "Beat.wav", 30);
    OpenList();
    auto* demo = engine.FindObjectOfType<ExampleLocalSongListener>();
    ASSERT_NE(demo, nullptr);
    ASSERT_FALSE(ControlsNamed(engine, "Listen").empty());
    Click(CentreOf(ControlsNamed(engine, "Listen").front()->gameObject()));
    // The onsets are worked out on the worker and arrive some frames later. The loop stops as soon
    // as they are there, and its limit of 100 rounds turns a missing result into a failed
    // assertion instead of a hang.
    for (int wait = 0; wait < 100 && demo->onsetTimes.empty(); ++wait) {
        engine.WaitForWorker();
        engine.RunFrames(1);
    }
    ASSERT_FALSE(demo->onsetTimes.empty());
    EXPECT_TRUE(demo->audioSource->isPlaying());
    EXPECT_EQ(engine.FindObjectOfType<LoadingCanvas>(true)->gameObject().activeSelf(), false)
        << "listening imports nothing";
    // With strikes half a second apart, 1.2 s holds at least two wherever the first one falls.
    engine.RunFor(1.2);
    EXPECT_GE(demo->musicTimeId, 2) << "a strike every half second";
    Click(CentreOf(ControlsNamed(engine, "back").front()->gameObject()));
    engine.RunFrames(1);
    EXPECT_FALSE(demo->audioSource->isPlaying());
}

// With nothing stored the picker says Normal. After the first choice the stored value is checked
// beside the label, so a picker that only changed its text would fail.
TEST_F(OwnSongScreenTest, TheChosenDifficultyIsShownAndKeptForTheNextVisit) {
    Song("Second.mp3");
    OpenList();
    // Looks the picker up anew on each call, as the home scene is loaded again before the last
    // checks.
    auto shown = [this] {
        return engine.FindObjectOfType<ChartDifficultyPicker>(true)->shown->text;
    };
    EXPECT_EQ(shown(), "Notes: Normal");
    Click(CentreOf(ControlsNamed(engine, "Easy").front()->gameObject()));
    EXPECT_EQ(shown(), "Notes: Easy");
    EXPECT_EQ(ownsongs::StoredChartDifficulty(), ownsongs::ChartDifficulty::Easy);
    Click(CentreOf(ControlsNamed(engine, "Hard").front()->gameObject()));
    EXPECT_EQ(shown(), "Notes: Hard");
    // Back, and the home screen again: the list opens on the last choice.
    Click(CentreOf(ControlsNamed(engine, "back").front()->gameObject()));
    OpenList();
    EXPECT_EQ(shown(), "Notes: Hard");
    EXPECT_FALSE(ControlsNamed(engine, "Second").empty());
}

// A large music folder: rows for the viewport only, bound to the songs in view as it scrolls.
TEST_F(OwnSongScreenTest, FiftyThousandSongsMakeAScreenOfRowsThatFollowTheScroll) {
    // No file was written, so the list is empty and the songs handed to AddSongs below are the
    // only ones. Their paths need not exist, since nothing is imported.
    OpenList();
    auto* scanner = engine.FindObjectOfType<SetupSongLocalPanels>(true);
    std::vector<ownsongs::FoundSong> songs;
    songs.reserve(50'000);
    for (int i = 0; i < 50'000; ++i)
        songs.push_back(
            {"/music/" + std::to_string(i) + ".mp3", "Song " + std::to_string(i) + ".mp3"});
    scanner->AddSongs(songs);
    engine.RunFrames(1);
    // Counted before the scroll to compare with the count after it: an equal number means the rows
    // were bound to other songs and not added to.
    const size_t rows = scanner->songListParent->childCount();
    EXPECT_LE(rows, 12u);
    EXPECT_FALSE(ControlsNamed(engine, "Song 0").empty());
    EXPECT_TRUE(ControlsNamed(engine, "Song 40000").empty());

    auto& content = dynamic_cast<engine::ui::RectTransform&>(scanner->songListParent->transform());
    // Song i sits i row pitches down the list, so moving the content up by 40,000 pitches brings
    // "Song 40000" to the top of the viewport, with "Song 40001" below it. At a pitch of 60, for
    // example, that is 2,400,000 units.
    content.SetAnchoredPosition({0, scanner->rowPitch * 40'000});
    engine.RunFrames(1);
    EXPECT_EQ(scanner->songListParent->childCount(), rows);
    EXPECT_TRUE(ControlsNamed(engine, "Song 0").empty());
    ASSERT_FALSE(ControlsNamed(engine, "Song 40000").empty());
    EXPECT_FALSE(ControlsNamed(engine, "Song 40001").empty());
}

// The overlay is checked before the worker is waited for, as it has to be up while decoding is
// still to come. The failure then travels back within two frames, takes the overlay down and sets
// the message.
TEST_F(OwnSongScreenTest, AFileThatCannotBeDecodedTakesTheOverlayDownAndIsNamed) {
    Song("Broken.mp3");
    OpenList();
    Click(CentreOf(ControlsNamed(engine, "Broken").front()->gameObject()));
    EXPECT_TRUE(Overlay().activeSelf());
    engine.WaitForWorker();
    engine.RunFrames(2);
    EXPECT_FALSE(Overlay().activeSelf());
    EXPECT_EQ(Message(), "\"Broken.mp3\" cannot be played: it is not audio the game can read")
        << "in a player's words: the folder and the decoder's own words go to the log";
    // The list stays usable: the row can be pressed again.
    EXPECT_FALSE(ControlsNamed(engine, "Broken").empty());
}

TEST_F(OwnSongScreenTest, AFileDeletedAfterTheScanIsNamedWhenPressed) {
    Song("Gone.mp3");
    OpenList();
    // The row comes from the earlier scan and stays, so the press asks for a path that no longer
    // exists.
    fs::remove(music() / "Gone.mp3");
    Click(CentreOf(ControlsNamed(engine, "Gone").front()->gameObject()));
    engine.WaitForWorker();
    engine.RunFrames(2);
    EXPECT_FALSE(Overlay().activeSelf());
    EXPECT_NE(Message().find("no longer there"), std::string::npos) << Message();
}

TEST_F(OwnSongScreenTest, CancelEndsTheImportAndLeavesTheList) {
    Song("Broken.mp3");
    OpenList();
    auto* importer = SongImporter::Instance(engine);
    // The worker is held up, so the import is still under way when cancel is pressed.
    std::promise<void> release;
    // Occupies the worker until the promise is set, so the import queued behind it cannot finish
    // first. If an assertion ends the test early, destroying the promise also wakes the waiting
    // task, and the worker is not left blocked.
    engine.worker().Post([held = release.get_future().share()] { held.wait(); });
    Click(CentreOf(ControlsNamed(engine, "Broken").front()->gameObject()));
    ASSERT_TRUE(importer->busy());
    Click(CentreOf(ControlsNamed(engine, "cancel").front()->gameObject()));
    EXPECT_FALSE(importer->busy());
    EXPECT_FALSE(Overlay().activeSelf());
    EXPECT_EQ(Message(), "");
    // Has to come before WaitForWorker, which would otherwise wait for a task that itself waits
    // for this promise.
    release.set_value();
    engine.WaitForWorker();
    engine.RunFrames(2);
    EXPECT_EQ(Message(), "") << "what the cancelled import still sent is dropped";
}

// The text file is dropped first, so the test tells the first song apart from the first file:
// "notes.txt" is refused with a message, and the import starts with "Dropped.mp3". Both drops are
// queued before the single frame that handles them.
TEST_F(OwnSongScreenTest, DroppedFilesJoinTheListAndTheFirstSongIsImported) {
    Load(scene_names::kHome.name);
    Song("Dropped.mp3");
    Song("notes.txt");
    engine.input().Push({engine::InputEvent::Type::FileDrop,
                         0,
                         {0, 0},
                         engine::KeyCode::None,
                         (music() / "notes.txt").string()});
    engine.input().Push({engine::InputEvent::Type::FileDrop,
                         0,
                         {0, 0},
                         engine::KeyCode::None,
                         (music() / "Dropped.mp3").string()});
    engine.RunFrames(1);
    EXPECT_TRUE(Overlay().activeSelf());
    EXPECT_EQ(SongImporter::Instance(engine)->currentFile(), (music() / "Dropped.mp3").string());
    EXPECT_NE(Message().find("\"notes.txt\" is not a song file"), std::string::npos) << Message();
    engine.WaitForWorker();
    engine.RunFrames(2);
    // Not audio after all: named, and its row stays in the list.
    EXPECT_FALSE(Overlay().activeSelf());
    // Until the import failed the message spoke of "notes.txt"; now it has to name the song.
    EXPECT_NE(Message().find("Dropped.mp3"), std::string::npos) << Message();
    EXPECT_FALSE(ControlsNamed(engine, "Dropped").empty());
}

}  // namespace
}  // namespace screen_test
