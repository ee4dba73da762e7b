// The debug shortcuts of the game scene's components, pressed one after another on one loaded
// scene. (Whether keys reach the game at all is the window's --debug-keys switch.)

#include "gameplay/canvas/paint_on_canvas.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/ending/ending_info.h"
#include "gameplay/ending/painting_animation_controler.h"
#include "gameplay/ending/stars_animation.h"
#include "gameplay/paddle/paddle_contacts.h"
#include "gameplay/run/show_table_button.h"
#include "scenes/game/game_scene.h"
#include "tests/gameplay/song_run_fixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::KeyCode;

class GameSceneDebugKeysTest : public ::testing::Test {
  protected:
    // Statics such as PaintOnCanvas::splashId outlive an engine, so they are reset before the
    // scene loads; otherwise one test's splashes would add to the next one's count. The load is
    // asynchronous, and the frames run here give it time to finish before a test looks for
    // components.
    GameSceneDebugKeysTest() {
        ResetRunStaticState();
        RegisterGameScene(engine.scenes(), gameplay_test::SmallContent());
        engine.scenes().LoadSceneAsync(kGameSceneName);
        engine.RunFrames(3);
    }
    ~GameSceneDebugKeysTest() override { ResetRunStaticState(); }

    template <class T>
    T& Find() {
        T* found = engine.FindObjectOfType<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // Queues the event without running a frame; the caller has to step the engine before the key
    // can have an effect.
    void Down(KeyCode key) {
        engine.input().Push({.type = engine::InputEvent::Type::KeyDown, .key = key});
    }
    void Up(KeyCode key) {
        engine.input().Push({.type = engine::InputEvent::Type::KeyUp, .key = key});
    }
    // Press and release fall in separate frames, so the key is seen down for one frame and is up
    // again before the next shortcut.
    void Press(KeyCode key) {
        Down(key);
        engine.Step();
        Up(key);
        engine.Step();
    }
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    int LogLinesWith(std::string_view fragment) const {
        int count = 0;
        for (const engine::LogLine& line : log.Lines())
            count += line.text.find(fragment) != std::string::npos ? 1 : 0;
        return count;
    }
    // A cover pixel counts as revealed as soon as its alpha drops below 255, so the soft rim of a
    // splash counts too.
    int RevealedPixels() {
        const engine::Texture2D& cover = *Find<PaintOnCanvas>().coverTexture;
        int revealed = 0;
        for (int y = 0; y < cover.height(); ++y) {
            for (int x = 0; x < cover.width(); ++x)
                revealed += cover.GetPixel32(x, y).a < 255 ? 1 : 0;
        }
        return revealed;
    }

    engine::ScopedTestPreferences preferences;
    // Built before the engine, so it is already in place when the scene loads and logs.
    engine::LogCapture log;
    engine::Engine engine;
};

TEST_F(GameSceneDebugKeysTest, EveryShortcutDoesItsOneThing) {
    auto starFlag = [this](const char* flag) {
        return Find<StarsAnimation>().animator->GetBool(flag) ? 1 : 0;
    };
    struct Shortcut {
        const char* what;
        KeyCode key;
        std::function<int()> probe;
        int change;
    };
    // The order matters, because all rows share one scene. T has to hide the table before it can
    // show it, and R has something to clear because splashes were painted by the rows above. The
    // second R row finds a clean canvas and looks at the log alone.
    const Shortcut shortcuts[] = {
        {"T hides the table", KeyCode::T,
         [this] { return Find<ShowTableButton>().table->activeSelf() ? 1 : 0; }, -1},
        {"T shows it again", KeyCode::T,
         [this] { return Find<ShowTableButton>().table->activeSelf() ? 1 : 0; }, 1},
        {"A destroys the drop in flight", KeyCode::A,
         [this] {
             return static_cast<int>(Find<PaintingDropsSpawner>().paintDropsParent->childCount());
         },
         -1},
        {"D draws one splash", KeyCode::D, [] { return PaintOnCanvas::splashId; }, 1},
        {"R clears the canvas", KeyCode::R, [this] { return RevealedPixels() > 0 ? 1 : 0; }, -1},
        {"R prints the camera's follow setting", KeyCode::R,
         [this] { return LogLinesWith("toogleCameraMove: 0"); }, 1},
        {"L plays the first strike", KeyCode::L,
         [this] {
             const auto* strikes =
                 Find<PaddleInGameSkin>().gameObject().GetComponent<engine::anim::Animator>();
             return strikes->GetCurrentAnimatorStateInfo(0).name == "Strike" ? 1 : 0;
         },
         1},
        {"N starts the ending", KeyCode::N,
         [this] {
             return Find<PaintingAnimationControler>().EndAnimation->GetBool("StartEndAnimation")
                        ? 1
                        : 0;
         },
         1},
        {"G shows one star", KeyCode::G, [&] { return starFlag("FirstStar"); }, 1},
        {"H shows two stars", KeyCode::H, [&] { return starFlag("SecoundStar"); }, 1},
        {"J shows three stars", KeyCode::J, [&] { return starFlag("ThirdStar"); }, 1},
        {"Space plays the great effect", KeyCode::Space,
         [this] { return Find<PlayGreatEffect>().superText->text.empty() ? 0 : 1; }, 1},
    };
    for (const Shortcut& shortcut : shortcuts) {
        // Measured just before the press, so whatever earlier rows left behind cancels out. If
        // splashId already stands at 1, D must bring it to 2, a change of 1.
        const int before = shortcut.probe();
        Press(shortcut.key);
        EXPECT_EQ(shortcut.probe() - before, shortcut.change) << shortcut.what;
    }
}

// One KeyDown held over four frames must give four splashes, and the frame that handles the
// release must not add a fifth.
TEST_F(GameSceneDebugKeysTest, HoldingAPaintsASplashEveryFrameAndCountsThem) {
    Down(KeyCode::A);
    engine.RunFrames(4);
    Up(KeyCode::A);
    engine.Step();
    EXPECT_EQ(PaintOnCanvas::splashId, 4);
    EXPECT_GT(RevealedPixels(), 0);
    std::vector<std::string> counts;
    for (const engine::LogLine& line : log.Lines()) {
        // Picks out the counter's lines by their being a single digit, which works up to nine
        // splashes; a tenth would log two characters. The cast is needed because isdigit is
        // undefined for negative char values.
        if (line.text.size() == 1 && std::isdigit(static_cast<unsigned char>(line.text[0])))
            counts.push_back(line.text);
    }
    // Comparing the whole list also catches a number that is repeated, skipped or out of order.
    EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "4"}));
}

}  // namespace
