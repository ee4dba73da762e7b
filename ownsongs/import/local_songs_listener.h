#pragma once
// The own-song entry's way in: the song list states call ImportSongs when the player picks the
// entry (over its video), which opens the list of the player's songs 0.3 s later. The object's
// children that carry a SetupSongLocalPanels scan and build the list; its second child is the
// list panel.

#include "core/statemachine/state_intent_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine::ui {
class Text;
}

class LocalSongsListener : public engine::Component {
  public:
    static constexpr float kSetUpDelay = 0.3f;
    static constexpr int kListPanelChild = 1;

    engine::Ref<engine::ui::Text> message;  // a short notice over the list (a failed import)

    void Start() override;
    void ImportSongs(Kivomar::Framework::IntentPtr i);
    void SetUp();
    void ShowLocalSongs();
    void HideLocalSongs();
    // Shows the list with `text` over it; "" clears the notice.
    void ShowMessage(const std::string& text);
};
