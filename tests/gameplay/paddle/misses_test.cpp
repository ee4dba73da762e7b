// Misses on the game scene: the miss catcher's count and the screen splashes of both lives.

#include "gameplay/canvas/splash_manager.h"
#include "gameplay/drops/paint_drop.h"
#include "gameplay/drops/painting_drops_spawner.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "tests/gameplay/song_run_fixture.h"

#include <algorithm>

namespace gameplay_test {
namespace {

using Kivomar::Framework::GameStateManager;

// Starts a run on the game scene and lets it play for half a second before each test. The tests
// then call the trigger handlers and splash methods directly, so the number and order of misses do
// not depend on real contacts.
class MissesTest : public SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(10), std::nullopt);
        handles.controller->GameStart();
        engine.RunFor(0.5);
        catcher = engine.FindObjectOfType<MissShotCather>();
        splashes = engine.FindObjectOfType<SplashManager>(true);
    }
    engine::Collider& Tagged(const std::string& tag) {
        engine::GameObject& object = engine.CreateGameObject("thing " + tag);
        object.SetTag(tag);
        return object.AddComponent<engine::BoxCollider>();
    }
    // Counts over the whole test, not per life: a death followed by a lost second life gives 2.
    long Fails() const {
        return std::count(analytics.events.begin(), analytics.events.end(), "song_fail");
    }
    bool Shows(const engine::Ref<engine::GameObject>& overlay) const {
        return overlay->activeSelf();
    }

    MissShotCather* catcher = nullptr;
    SplashManager* splashes = nullptr;
};

// The third miss sets the counter back to 0 at once, but the death follows a tenth of a second
// later. That is why the die flag is still false right after the call and is checked again after
// 0.12 s.
TEST_F(MissesTest, ThirdMissEndsTheLifeATenthOfASecondLater) {
    engine::Collider& paint = Tagged("paint");
    engine::Collider& paint2 = Tagged("paint2");
    engine::Collider& other = Tagged("Untagged");
    catcher->OnTriggerEnter(paint);
    catcher->OnTriggerEnter(other);
    catcher->OnTriggerEnter(paint2);
    EXPECT_EQ(catcher->missBall, 2) << "other tags are not misses; \"paint2\" is";
    catcher->OnTriggerEnter(paint);
    EXPECT_EQ(catcher->missBall, 0);
    EXPECT_FALSE(GameStateManager::die);
    engine.RunFor(0.12);
    EXPECT_TRUE(GameStateManager::die);
    EXPECT_EQ(Fails(), 1);
}

// The order of the calls matters. The first left miss shows the left splash, the second finds it
// showing and adds the right one, and a miss with both sides showing brings up the continue
// screen's splash.
TEST_F(MissesTest, FirstLifeSplashesGrowToTheContinueScreenSplash) {
    splashes->ScalLeftSplash();
    EXPECT_TRUE(Shows(splashes->splashLeft));
    EXPECT_FALSE(Shows(splashes->splashRight));
    splashes->ScalLeftSplash();
    EXPECT_TRUE(Shows(splashes->splashRight))
        << "a second miss on a showing side spreads to the other";
    EXPECT_FALSE(Shows(splashes->splashInReviveScen));
    splashes->ScalRightSplash();
    EXPECT_TRUE(Shows(splashes->splashInReviveScen));
    engine.RunFor(0.5);
    EXPECT_EQ(Fails(), 0) << "in the first life only the miss catcher ends the life";
}

// Resuming sets lostGame and hides the splashes, and from then on misses fill left, centre and
// right in turn. The fourth miss finds all three showing and ends the run shortly after. The two
// fails are the first death and this end.
TEST_F(MissesTest, AfterAContinueAllThreeSplashesEndTheRun) {
    handles.controller->GameDie();
    engine.RunFor(0.6);
    handles.controller->GameResume();
    EXPECT_TRUE(splashes->lostGame);
    EXPECT_FALSE(Shows(splashes->splashLeft));
    EXPECT_FALSE(Shows(splashes->splashCenter));
    engine.SetTimeScale(1);  // the player's touch
    splashes->ScalLeftSplash();
    EXPECT_TRUE(Shows(splashes->splashLeft));
    EXPECT_FALSE(Shows(splashes->splashCenter));
    splashes->ScalLeftSplash();
    EXPECT_TRUE(Shows(splashes->splashCenter)) << "a miss on a showing side shows the centre";
    splashes->ScalLeftSplash();
    EXPECT_TRUE(Shows(splashes->splashRight));
    splashes->ScalRightSplash();  // all three showing
    engine.RunFor(0.15);
    EXPECT_TRUE(GameStateManager::finish);
    EXPECT_FALSE(GlobalInfos::ableToContinue);
    EXPECT_EQ(Fails(), 2);
}

// One long frame can carry a drop far behind the paddle before the step that finds the paddle met
// it on the way; from there it flies back to the canvas through the volumes behind the paddle.
TEST_F(MissesTest, ABattedDropBehindThePaddleIsNoMissAndSplashesNothing) {
    // Both drops come from the same spawner and differ only in that one has been sent back towards
    // the canvas. The second serves as a control: the same two handler calls that ignore the
    // batted drop must count the missed one and show its splash. Without it, handlers that ignored
    // every drop would pass.
    auto* spawner = engine.FindObjectOfType<PaintingDropsSpawner>();
    PaintDrop* batted = spawner->SpawnPaintDropAtSpawner(3, 2.3f);
    PaintDrop* missed = spawner->SpawnPaintDropAtSpawner(4, 2.3f);
    batted->movingLogic->MoveTowardsCanvas();
    auto* left = engine.FindObjectOfType<SplashLeft>();
    auto& battedCollider = *batted->GetComponent<engine::Collider>();

    catcher->OnTriggerEnter(battedCollider);
    left->OnTriggerEnter(battedCollider);
    EXPECT_EQ(catcher->missBall, 0);
    EXPECT_FALSE(Shows(splashes->splashLeft));

    catcher->OnTriggerEnter(*missed->GetComponent<engine::Collider>());
    left->OnTriggerEnter(*missed->GetComponent<engine::Collider>());
    EXPECT_EQ(catcher->missBall, 1);
    EXPECT_TRUE(Shows(splashes->splashLeft));
}

}  // namespace
}  // namespace gameplay_test
