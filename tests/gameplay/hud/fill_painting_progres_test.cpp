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
    for (const Case& c : {Case{42.7f, 42}, Case{99.2f, 100}, Case{0, 0}}) {
        engine::Preferences::SetFloat("DawnHills", c.stored);
        engine::Preferences::SetFloat("progressFloat", c.stored / 100);
        bar->SetValueProgress();
        engine.SetTimeScale(0);  // the bar runs in real time
        engine.RunFor(4.2);
        EXPECT_EQ(bar->TextHealt->text, std::to_string(c.shown) + "%") << c.stored;
        EXPECT_NEAR(bar->ImgHealtBar->fillAmount(), c.stored / 100, 1e-4) << c.stored;
    }
}

}  // namespace
