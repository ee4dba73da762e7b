/*
 * Checks that a painting's progress bar animates its text and fill to the completion stored in the
 * preferences under the name of the painting's sprite. The fixture uses one image both as the
 * painting and as the bar's fill, so replacing its sprite changes the painting that the bar reads.
 * The first test starts the animation itself; the second leaves it to the bar, at the start and
 * after a change of sprite.
 */
#include "gameplay/hud/fill_painting_progres.h"
#include "platform/engine/engine.h"
#include "platform/engine/preferences.h"
#include "platform/ui/rect_transform.h"
#include "tests/common/scoped_test_preferences.h"

#include <gtest/gtest.h>

namespace {

class FillPaintingProgresTest : public ::testing::Test {
  protected:
    FillPaintingProgresTest() {
        engine.Build([this] {
            engine::GameObject& object = engine.CreateGameObject("bar");
            object.AddComponent<engine::ui::RectTransform>();
            auto& image = object.AddComponent<engine::ui::Image>();
            image.sprite = std::make_shared<engine::Sprite>();
            image.sprite->name = "DawnHills";
            engine::GameObject& textObject = object.CreateChild("text");
            textObject.AddComponent<engine::ui::RectTransform>();
            bar = &object.AddComponent<FillPaintingProgres>();
            bar->paintingImage = image;
            bar->ImgHealtBar = image;
            bar->TextHealt = textObject.AddComponent<engine::ui::Text>();
        });
    }
    engine::ScopedTestPreferences preferences;
    engine::Engine engine;
    FillPaintingProgres* bar = nullptr;
};

TEST_F(FillPaintingProgresTest, AnimatesToTheStoredCompletionOfItsPainting) {
    struct Case {
        float stored;
        int shown;
    };
    // The last run's fill belongs to another painting: the bar ignores it.
    engine::Preferences::SetFloat("progressFloat", 0.9f);
    // The fraction is dropped, so 42.7 shows 42, yet 99.2 already shows 100. The fill follows the
    // figure shown: 0.42, not 0.427.
    for (const Case& c : {Case{42.7f, 42}, Case{99.2f, 100}, Case{0, 0}}) {
        engine::Preferences::SetFloat("DawnHills", c.stored);
        bar->SetValueProgress();
        engine.SetTimeScale(0);  // the bar runs in real time
        engine.RunFor(4.2);
        EXPECT_EQ(bar->TextHealt->text, std::to_string(c.shown) + "%") << c.stored;
        EXPECT_NEAR(bar->ImgHealtBar->fillAmount(), c.shown / 100.0f, 1e-4) << c.stored;
    }
}

// SetValueProgress is not called here: the bar has to notice both its first painting and the new
// sprite while the engine runs. The two stored values differ, so a bar that kept reading the old
// name would stay at 30%.
TEST_F(FillPaintingProgresTest, AnotherPaintingInItsImageAnimatesTheBarToThatPaintingsCompletion) {
    engine::Preferences::SetFloat("DawnHills", 30);
    engine::Preferences::SetFloat("WheatWind", 80);
    engine.SetTimeScale(0);
    engine.RunFor(4.2);
    EXPECT_EQ(bar->TextHealt->text, "30%") << "the first painting at the start";
    auto other = std::make_shared<engine::Sprite>();
    other->name = "WheatWind";
    bar->paintingImage->sprite = other;
    engine.RunFor(4.2);
    EXPECT_EQ(bar->TextHealt->text, "80%");
    EXPECT_NEAR(bar->ImgHealtBar->fillAmount(), 0.8f, 1e-4);
}

}  // namespace
