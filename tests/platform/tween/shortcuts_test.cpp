#include "platform/tween/shortcuts.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

// The progress bar's ending: both fills and the overlay fade run in real time while the game is
// frozen, and stopping the "kk" tag leaves them where they are.
TEST(TweenShortcutsTest, UiTweensRunUnscaledAndStopByTag) {
    Engine engine;
    TweenManager& tweens = engine.GetSubsystem<TweenManager>();
    GameObject& bar = engine.CreateGameObject("ImgHealtBar");
    auto& image = bar.AddComponent<ui::Image>();
    auto& group = bar.AddComponent<ui::CanvasGroup>();
    image.SetFillAmount(0);
    image.color = Color{1, 0, 0, 0};
    group.SetAlpha(0);

    engine.SetTimeScale(0);
    FillAmount(tweens, image, 0.3f, 4).SetEase(Ease::Linear).SetUpdate(true).SetId("kk");
    Fade(tweens, image, 1, 4).SetEase(Ease::Linear).SetUpdate(true).SetId("kk");
    Fade(tweens, group, 1, 2).SetEase(Ease::Linear).SetUpdate(true);
    engine.RunFor(2);
    EXPECT_NEAR(image.fillAmount(), 0.15f, 0.01f);
    EXPECT_FLOAT_EQ(group.alpha(), 1);

    EXPECT_EQ(tweens.Kill("kk"), 2);
    const float stoppedFill = image.fillAmount();
    engine.RunFor(3);
    EXPECT_EQ(image.fillAmount(), stoppedFill);
    EXPECT_EQ(image.color.r, 1);
    EXPECT_NEAR(image.color.a, 0.5f, 0.01f);
}

}  // namespace
}  // namespace engine::tween
