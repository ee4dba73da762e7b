#pragma once
// The result screen: the run's stars, its score against the player's best for the song, its
// hits and misses and how much of the painting it washed free, the gold it earns apart, and two
// other songs to play next. The player's choices go out through the events; the result state
// decides what they lead to. Scene references are set by the scene builder before the scene starts.

#include "core/catalogue/song_data.h"
#include "core/catalogue/user_data.h"
#include "core/statemachine/state_intent_data.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

#include <string>

class EndingAnimationCanvasController;
namespace Kivomar::Framework {
struct SongPerformance;
struct ScoreRecord;
}  // namespace Kivomar::Framework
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
    // The run itself, each optional: "Score 1230", "New best!" or "Best 1500", "12 hits · 3
    // misses", "87% painted".
    engine::Ref<engine::ui::Text> m_RunScoreText;
    engine::Ref<engine::ui::Text> m_BestText;
    engine::Ref<engine::ui::Text> m_TallyText;
    engine::Ref<engine::ui::Text> m_PaintedText;

    void Start() override;

    // The list's preview and play controls.
    void OnItemPreviewClick(Kivomar::Framework::SongPtr song);
    void StartGame(Kivomar::Framework::SongPtr song);
    // Bound to controls of the screen.
    void Home();
    void Restart();  // nothing after a run of the player's own song

    static std::string TallyText(int hits, int misses);
    static std::string BestText(const Kivomar::Framework::ScoreRecord& record);

  private:
    void ShowOutcome(const Kivomar::Framework::SongPerformance& perf);
    void ShowRun();
    void ShowSuggestions(const Kivomar::Framework::SongPtr& played);
};
