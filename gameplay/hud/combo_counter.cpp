/*
 * Keeps the combo text over the paddle up to date. Each LateUpdate reads the tally's combo, starts
 * or runs down the pop, writes the text and, from kShownFrom up, sizes the holder and moves it to
 * the paddle's place on screen. Without a tally the combo counts as 0 and the text stays empty.
 */
#include "gameplay/hud/combo_counter.h"

#include "gameplay/run/run_tally.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace {
constexpr float kPopSeconds = 0.15f;
constexpr float kPopGrowth = 0.25f;
}  // namespace

void ComboCounter::Start() {
    if (!tally) tally = engine().FindObjectOfType<RunTally>(true);
}

std::string ComboCounter::TextFor(int combo) {
    if (combo < kShownFrom) return {};
    return std::to_string(combo) + " in a row";
}

float ComboCounter::ScaleFor(int combo) {
    // Clamped to 2..50, so a combo of 26 gives 1 + 0.5 * 24 / 48 = 1.25 and a combo of 80 stays at
    // 1.5.
    const float run = static_cast<float>(std::clamp(combo, kShownFrom, 50) - kShownFrom);
    return 1 + 0.5f * run / static_cast<float>(50 - kShownFrom);
}

void ComboCounter::LateUpdate() {
    if (!label || !holder) return;
    const int combo = tally ? tally->combo : 0;
    // Only a rise starts the pop. A drop to 0 just moves shown_ down, so the next bats count as
    // rises again.
    if (combo > shown_) pop_ = kPopSeconds;
    shown_ = combo;
    pop_ = std::max(0.0f, pop_ - time().unscaledDeltaTime);
    label->text = TextFor(combo);
    if (combo < kShownFrom) return;
    const float pop = 1 + kPopGrowth * pop_ / kPopSeconds;
    const float scale = ScaleFor(combo) * pop;
    holder->SetLocalScale({scale, scale, 1});
    const engine::Camera* camera = engine::Camera::main(engine());
    engine::ui::Canvas* canvas = holder->gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (camera == nullptr || !paddle || canvas == nullptr) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(paddle->position() + aboveThePaddle);
    // Dividing screen pixels by the canvas scale gives canvas units; the floor keeps a scale of 0
    // from dividing by zero.
    const float factor = std::max(canvas->rootCanvas().scaleFactor(), 0.01f);
    holder->SetPivot({0.5f, 0.5f});  // its middle rides the point
    holder->SetAnchoredPosition({screen.x / factor, screen.y / factor});
}
