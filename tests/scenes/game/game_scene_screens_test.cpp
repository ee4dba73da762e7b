// The run's screens over a prepared run: the touch hint's moving hand and its words, the HUD's
// miss slots and its hiding at the end, and the outlined texts over the canvas.

#include "gameplay/ending/ending_info.h"
#include "gameplay/hud/run_hud.h"
#include "gameplay/hud/touch_hint_label.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/paddle/miss_shot_cather.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/outline.h"
#include "platform/ui/shadow.h"
#include "tests/gameplay/song_run_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using gameplay_test::EvenNotes;
using Kivomar::Framework::GameStateManager;

// Drives a prepared run through the engine's clock and input and reads back what the screens show.
// SetUp prepares the run and finds the touch hint and the HUD, so each test begins before
// GameStart. The tests then push pointer events, move the run along through its controller or call
// a component directly, and step the engine so that the screens catch up. Because tut and hud are
// plain pointers into the scene, a test that prepares another run has to look up the ones it uses
// again.
class GameSceneScreensTest : public gameplay_test::SongRunTest {
  protected:
    void SetUp() override {
        Prepare(EvenNotes(10), std::nullopt);
        tut = engine.FindObjectOfType<TutManager>(true);
        hud = engine.FindObjectOfType<RunHud>(true);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(tut && tut->tutCanvas && hud && hud->root);
    }

    engine::Transform& Finger() const {
        engine::Transform* finger = tut->tutCanvas->transform().Find("Gesture/Finger");
        EXPECT_NE(finger, nullptr);
        return *finger;
    }

    // Press and release go into separate frames, so the scene sees the pointer held for a step
    // before it is let go. The point is the middle of a 1280x720 window.
    void Press(int pointer) {
        const engine::Vector2 middle{640, 360};
        engine.input().Push({engine::InputEvent::Type::PointerDown, pointer, middle});
        engine.Step();
        engine.input().Push({engine::InputEvent::Type::PointerUp, pointer, middle});
        engine.Step();
    }

    // Counts by exact colour match with pipLit, so the tests judge what the player sees and not a
    // counter behind it.
    int LitPips() const {
        int lit = 0;
        for (const auto& pip : hud->missPips)
            lit += pip->color == hud->pipLit ? 1 : 0;
        return lit;
    }

    TutManager* tut = nullptr;
    RunHud* hud = nullptr;
};

TEST_F(GameSceneScreensTest, HintHandDragsAcrossAndBackOnRealTimeWhileTheRunIsFrozen) {
    ASSERT_TRUE(tut->tutCanvas->activeInHierarchy());
    engine.SetTimeScale(0);  // as under the hint after a continue
    std::vector<float> xs;
    // Six samples 0.4 s apart span 2.4 s, the same length as the loop waited out at the end, so
    // both extremes should turn up wherever the swing starts.
    for (int i = 0; i < 6; ++i) {
        engine.RunFor(0.4);
        xs.push_back(Finger().localPosition().x);
    }
    // Every 0.4 s the hand stands somewhere else, swinging well to both sides of the press point.
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(std::abs(xs[i] - xs[i - 1]), 1.0f) << "sample " << i;
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), -60);
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 60);
    // And it goes on: a loop later it is where it was.
    const float now = Finger().localPosition().x;
    engine.RunFor(2.4);
    EXPECT_NEAR(Finger().localPosition().x, now, 12);
}

TEST_F(GameSceneScreensTest, HintWordsFollowWhatThePlayerPressesWith) {
    struct Case {
        std::vector<int> presses;  // pointer ids: 0 the mouse, 1 and up fingers
        const char* words;
    };
    // The cases run in order on one scene, so earlier presses still count and the last pointer
    // decides: {2, 0} ends with the mouse and gives the click text, {0, 1} ends with a finger and
    // gives the touch text. The empty case comes first because it checks the words shown before
    // any press.
    const Case cases[] = {
        {{}, TouchHintLabel::kClickText},     {{0}, TouchHintLabel::kClickText},
        {{1}, TouchHintLabel::kTouchText},    {{2, 0}, TouchHintLabel::kClickText},
        {{0, 1}, TouchHintLabel::kTouchText},
    };
    auto* label = engine.FindObjectOfType<TouchHintLabel>(true);
    ASSERT_TRUE(label && label->label);
    for (const Case& c : cases) {
        for (int pointer : c.presses)
            Press(pointer);
        // For the empty case this is the only step taken before the text is read.
        engine.Step();
        EXPECT_EQ(label->label->text, c.words) << "after " << c.presses.size() << " presses";
    }
}

TEST_F(GameSceneScreensTest, MissSlotsHoldTheMissesOfThisLifeUntilTheNextOneBegins) {
    handles.controller->GameStart();
    engine.RunFor(0.5);
    auto* catcher = engine.FindObjectOfType<MissShotCather>();
    // A tagged collider is handed straight to the catcher as a missed drop, so the count does not
    // depend on notes flying past the paddle.
    engine::GameObject& drop = engine.CreateGameObject("drop");
    drop.SetTag("paint");
    auto& paint = drop.AddComponent<engine::BoxCollider>();
    for (int miss = 1; miss <= 3; ++miss) {
        catcher->OnTriggerEnter(paint);
        engine.Step();
        EXPECT_EQ(LitPips(), miss) << "after miss " << miss;
    }
    // The third miss ends the life: the catcher is already back at 0 while three pips stay lit, so
    // the slots cannot simply mirror missBall.
    EXPECT_EQ(catcher->missBall, 0) << "the catcher counts the next life from 0";
    engine.RunFor(1);  // the death freezes the run under the continue screen
    ASSERT_TRUE(handles.controller->alreadyDiedThisGame);
    EXPECT_EQ(LitPips(), 3);
    // Resuming brings the hint back but does not clear the slots; the press further down starts
    // the new life and does.
    handles.controller->GameResume();
    engine.RunFor(0.5);
    EXPECT_EQ(LitPips(), 3) << "still frozen under the hint";
    Press(0);
    EXPECT_EQ(LitPips(), 0) << "the new life has missed nothing";
}

TEST_F(GameSceneScreensTest, HudShowsTheRunAndHidesOnceItEnds) {
    struct Case {
        const char* name;
        bool finished;
    };
    for (const Case& c : {Case{"a finished song", true}, Case{"a lost run", false}}) {
        // The previous case has finished its run, so each case prepares its own, and hud is looked
        // up again to name the HUD of that run.
        Prepare(EvenNotes(10), std::nullopt);
        hud = engine.FindObjectOfType<RunHud>(true);
        handles.controller->GameStart();
        engine.RunFor(3.5);
        EXPECT_TRUE(hud->root->activeInHierarchy()) << c.name;
        EXPECT_GT(hud->songLine->fillAmount(), 0) << c.name << ": the song line moves";
        handles.controller->GameFinish(c.finished);
        engine.Step();
        // activeSelf shows that the root itself was switched off; activeInHierarchy would also be
        // false if only a parent were hidden.
        EXPECT_FALSE(hud->root->activeSelf()) << c.name;
        engine.RunFor(3);
        EXPECT_FALSE(hud->root->activeSelf()) << c.name << ", under the result panel";
    }
}

TEST_F(GameSceneScreensTest, TextsOverThePictureHaveAnOutlineAndAShadow) {
    auto* great = engine.FindObjectOfType<PlayGreatEffect>(true);
    ASSERT_TRUE(great && great->superText);
    auto* celebration = handles.controller->animCanvasGroup.get();
    ASSERT_NE(celebration, nullptr);
    const engine::Transform* complete = celebration->transform().Find("Text");
    ASSERT_NE(complete, nullptr);
    for (const engine::GameObject* text :
         {&great->superText->gameObject(), &complete->gameObject(), &hud->score->gameObject()}) {
        bool outline = false, shadow = false;
        for (const auto* effect : text->GetComponents<engine::ui::Shadow>()) {
            // An Outline is also a Shadow, so the search returns both kinds. Without the cast, a
            // text with only an outline would pass as having a shadow too.
            const bool isOutline = dynamic_cast<const engine::ui::Outline*>(effect) != nullptr;
            outline |= isOutline;
            shadow |= !isOutline;
            EXPECT_GT(effect->effectColor.a, 0.5f) << text->name();
            // The three channels are summed: 0.1 each gives 0.3 and passes, 0.2 each gives 0.6 and
            // fails.
            EXPECT_LT(effect->effectColor.r + effect->effectColor.g + effect->effectColor.b, 0.5f)
                << text->name() << ": a dark edge, for light and dark pictures alike";
        }
        EXPECT_TRUE(outline) << text->name();
        EXPECT_TRUE(shadow) << text->name();
    }
}

TEST_F(GameSceneScreensTest, GreatTextPopsInPastFullSizeAndGoes) {
    auto* great = engine.FindObjectOfType<PlayGreatEffect>(true);
    engine::Transform& text = great->superText->transform();
    handles.controller->GameStart();
    engine.Step();
    great->PlayAnimation();
    float largest = 0;
    // The overshoot is brief, so the largest scale over 20 frames is kept; a single sample could
    // land before or after the peak.
    for (int frame = 0; frame < 20; ++frame) {
        engine.Step();
        largest = std::max(largest, text.localScale().x);
    }
    EXPECT_GT(largest, 1.1f);
    engine.RunFor(1);
    EXPECT_LT(text.localScale().x, 0.05f);
}

}  // namespace
