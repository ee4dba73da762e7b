#pragma once
// Closes the list of the player's own songs and tells the song click listener so.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class GoBackTomenu : public engine::Component {
  public:
    // Scene references: the own-song list and its rows' spawner.
    engine::Ref<engine::GameObject> scrollList;
    engine::Ref<engine::GameObject> spawnSongList;

    void HideScrollList();
};
