// The touch hint's clean-up of advertisement scenes when it hides.

#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/ads_controller.h"
#include "tests/gameplay/song_run_fixture.h"

namespace gameplay_test {
namespace {

class TouchHintTest : public SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(6), std::nullopt);
        engine.scenes().Register("ads", TutManager::kAdsSceneBuildIndex, [](engine::Scene& s) {
            s.CreateGameObject("AdsController").AddComponent<AdsController>();
        });
    }
    size_t AdsScenes() {
        size_t count = 0;
        for (engine::Scene* scene : engine.scenes().AllScenes())
            count += scene->name() == "ads" ? 1 : 0;
        return count;
    }
};

// Two loaded copies give two markers. Counted from the touch, the unloads fall at about 0.1 and
// 0.2 s, so the checks at 0.05, 0.15 and 0.25 s find two, one and no scenes.
TEST_F(TouchHintTest, HidingUnloadsTheAdsSceneOncePerMarkerATenthOfASecondApart) {
    for (int copy = 0; copy < 2; ++copy)
        engine.scenes().LoadSceneAsync("ads", engine::LoadSceneMode::Additive);
    engine.Step();
    ASSERT_EQ(AdsScenes(), 2u);
    engine.SetTimeScale(0);  // the unloads wait in real time
    engine.FindObjectOfType<TutManager>()->OnButtonDown();
    engine.RunFor(0.05);
    EXPECT_EQ(AdsScenes(), 2u);
    engine.RunFor(0.1);
    EXPECT_EQ(AdsScenes(), 1u);
    engine.RunFor(0.1);
    EXPECT_EQ(AdsScenes(), 0u);
    EXPECT_TRUE(log.Contains("LENGTH: 2"));
}

// Without an AdsController the clean-up does not even log a length, and the missing scene causes
// no warning.
TEST_F(TouchHintTest, HidingWithoutAMarkerUnloadsNothing) {
    engine.FindObjectOfType<TutManager>()->OnButtonDown();
    engine.RunFor(0.5);
    EXPECT_FALSE(log.Contains("LENGTH: "));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace gameplay_test
