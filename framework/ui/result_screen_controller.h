#pragma once
// The result screen: the run's stars and score, the gold it earns, two other songs to play
// next. The player's choices go out through the events; the result state decides what they
// lead to. Scene references are set by the scene builder before the scene starts.

#include "framework/catalogue/song_data.h"
#include "framework/catalogue/user_data.h"
#include "framework/statemachine/state_intent_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

class EndingAnimationCanvasController;
namespace Kivomar::Framework {
struct SongPerformance;
}
class SongList;
class StarList;

class ResultScreenController : public engine::Component {
  public:
    Kivomar::Framework::IntentPtr stateIntentData;  // the result state's, read at start
    engine::Ref<engine::ui::Text> m_ScoreText;
    engine::Ref<StarList> m_starList;
    engine::Ref<SongList> m_SongList;
    Kivomar::Framework::IUserData* m_UserData = nullptr;  // found at start
    engine::Event<Kivomar::Framework::SongPtr> OnPreviewClick;
    engine::Event<Kivomar::Framework::SongPtr> OnStartGame;
    engine::Event<> OnRestart;
    engine::Event<> OnHomeClick;
    engine::Ref<engine::ui::Text> m_songTitleText;
    // Over the title: "Song result", or why the run ended when the game says (a continue
    // video that stopped short).
    engine::Ref<engine::ui::Text> m_headingText;
    engine::Ref<EndingAnimationCanvasController> endingControll;  // found at start

    void Start() override;

    // The list's preview and play controls.
    void OnItemPreviewClick(Kivomar::Framework::SongPtr song);
    void StartGame(Kivomar::Framework::SongPtr song);
    // Bound to controls of the screen.
    void Home();
    void Restart();  // nothing after a run of the player's own song

  private:
    void ShowOutcome(const Kivomar::Framework::SongPerformance& perf);
    void ShowSuggestions(const Kivomar::Framework::SongPtr& played);
};
