// The touch hint: a dimmed screen, its words, and a hand that presses, drags across and back,
// and lifts, over and over, while the run waits for the player's press.

#include "gameplay/hud/touch_hint_label.h"
#include "gameplay/hud/tut_manager.h"
#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/art/ui_sprites.h"
#include "scenes/game/game_scene_parts.h"

namespace game_scene {

namespace {

namespace anim = engine::anim;
namespace kit = engine::ui::kit;
using engine::GameObject;

// The drag: 130 units to each side of the press point, about the finger travel that swings the
// paddle over half its lanes at 720 units of screen height, so the gesture shown is the one that
// plays. Press, drag left, right, back, lift and rest: 2.4 s a loop, slow enough to follow.
constexpr float kDragReach = 130;
constexpr float kPressDepth = 8;  // the hand moves down a little as the finger touches
constexpr float kPressedScale = 0.88f;
constexpr float kLoopSeconds = 2.4f;

std::shared_ptr<anim::AnimatorController> DragGesture() {
    auto clip = std::make_shared<anim::AnimationClip>("DragHint", kLoopSeconds, true);
    const float down = -kPressDepth;
    clip->AddTransformCurve("Finger", anim::TransformChannel::LocalPosition,
                            {{0, {0, 0, 0}},
                             {0.3f, {0, down, 0}},
                             {0.8f, {-kDragReach, down, 0}},
                             {1.6f, {kDragReach, down, 0}},
                             {2.0f, {0, down, 0}},
                             {2.2f, {0, 0, 0}},
                             {kLoopSeconds, {0, 0, 0}}});
    const engine::Vector3 rest{1, 1, 1};
    const engine::Vector3 pressed{kPressedScale, kPressedScale, 1};
    clip->AddTransformCurve(
        "Finger", anim::TransformChannel::LocalScale,
        {{0, rest}, {0.3f, pressed}, {2.0f, pressed}, {2.2f, rest}, {kLoopSeconds, rest}});
    auto controller = std::make_shared<anim::AnimatorController>();
    controller->AddState("DragHint", clip);
    return controller;
}

}  // namespace

void BuildTouchHint(GameObject& overlay, Wiring& wiring, const kit::Theme& theme) {
    GameObject& hint =
        kit::AddImage(overlay, "TutCanvas", kit::Filling(), {0, 0, 0, 0.35f}).gameObject();
    engine::ui::Text& words =
        AddOverPictureLabel(hint, "Hint", kit::Centered({0.5f, 0.35f}, {0, 0}, {640, 60}),
                            TouchHintLabel::kClickText, theme.title);
    overlay.AddComponent<TouchHintLabel>().label = words;

    // Children sit on the gesture's centre, so the clip's positions are offsets from it.
    GameObject& gesture =
        kit::AddRect(hint, "Gesture", kit::Centered({0.5f, 0.22f}, {0, 0}, {360, 140}));
    const engine::Color track{1, 1, 1, 0.3f};
    // The fingertip runs along this line: the top of the 96-unit hand, pressed.
    constexpr float kTrackY = 31;
    kit::AddImage(gesture, "Track", kit::Centered({0.5f, 0.5f}, {0, kTrackY}, {2 * kDragReach, 4}),
                  track);
    const kit::TextStyle arrow = theme.body.WithColor(track);
    kit::AddLabel(gesture, "Left",
                  kit::Centered({0.5f, 0.5f}, {-kDragReach - 22, kTrackY}, {30, 30}), "\u25C0",
                  arrow);
    kit::AddLabel(gesture, "Right",
                  kit::Centered({0.5f, 0.5f}, {kDragReach + 22, kTrackY}, {30, 30}), "\u25B6",
                  arrow);
    kit::AddIcon(gesture, "Finger", kit::Centered({0.5f, 0.5f}, {0, 0}, {96, 96}),
                 ui_sprites::HandSprite(128), {1, 1, 1, 0.95f});
    auto& animator = gesture.AddComponent<anim::Animator>();
    // The run stands frozen under the hint (time scale 0); the hand moves on real time.
    animator.updateMode = anim::AnimatorUpdateMode::UnscaledTime;
    animator.SetController(DragGesture());

    hint.SetActive(false);
    wiring.tutManager->tutCanvas = hint;
}

}  // namespace game_scene
