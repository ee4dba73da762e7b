/*
 * Leads from a song list state's callback to the scan of the player's songs. ImportSongs shows the
 * loading screen, parks the intent in GlobalInfos and schedules SetUp, which wakes the children
 * that do the scanning. The show, hide and message methods stand outside that path and address the
 * list panel by its child index.
 */
#include "ownsongs/import/local_songs_listener.h"

#include "framework/states/state_song_list.h"
#include "framework/ui/custom_event_listener.h"
#include "gameplay/run/global_infos.h"
#include "ownsongs/import/setup_song_local_panels.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

using Kivomar::Framework::IntentPtr;
using Kivomar::Framework::StateSongList;

void LocalSongsListener::Start() {
    // Restores normal speed, so a time scale of 0 set elsewhere does not carry on here.
    engine().SetTimeScale(1);
    // Both song list states (home and result) lead here; a press after this scene is gone
    // does nothing.
    for (StateSongList* state : engine().FindObjectsOfType<StateSongList>(true)) {
        state->yourSongChoosed = [self = engine::Ref<LocalSongsListener>(*this)](IntentPtr i) {
            if (self) self->ImportSongs(std::move(i));
        };
    }
}

void LocalSongsListener::ImportSongs(IntentPtr i) {
    engine::Log("IMPORTING SONGS");
    // This test precedes every other effect: while the flag is false a press leaves only the log
    // line, with no loading screen, stored intent or scheduled SetUp.
    if (!GlobalInfos::adsAreReady) return;
    if (CustomEventListener* listener = CustomEventListener::Instance(engine()))
        listener->EnableLoadingScreen();
    // The desktop has no storage permission to ask for.
    GlobalInfos::stateIntentData = std::move(i);
    Invoke("SetUp", kSetUpDelay, [this] { SetUp(); });
}

void LocalSongsListener::SetUp() {
    for (size_t i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& child = transform().GetChild(i).gameObject();
        auto* panels = child.GetComponent<SetupSongLocalPanels>();
        if (panels == nullptr) continue;
        // Activated before OnClick, so that the panel's work begins on an active object.
        child.SetActive(true);
        panels->OnClick();
    }
}

void LocalSongsListener::ShowLocalSongs() {
    // The index is 1, so at least two children are needed; with fewer the call does nothing.
    if (transform().childCount() > kListPanelChild)
        transform().GetChild(kListPanelChild).gameObject().SetActive(true);
}

void LocalSongsListener::HideLocalSongs() {
    if (transform().childCount() > kListPanelChild)
        transform().GetChild(kListPanelChild).gameObject().SetActive(false);
}

void LocalSongsListener::ShowMessage(const std::string& text) {
    ShowLocalSongs();
    if (message) message->text = text;
}
