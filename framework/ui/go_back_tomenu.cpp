/*
 * Hides the own-song list and its spawner, and has the listener take down the loading overlay, if
 * present.
 */
#include "framework/ui/go_back_tomenu.h"

#include "framework/ui/custom_event_listener.h"
#include "platform/engine/engine.h"

void GoBackTomenu::HideScrollList() {
    if (CustomEventListener* listener = CustomEventListener::Instance(engine()))
        listener->LocalSongsClosed();
    if (scrollList) scrollList->SetActive(false);
    if (spawnSongList) spawnSongList->SetActive(false);
}
