#pragma once
// The own-song import's loading overlay: shown when an entry is pressed, hidden again when the
// import ends without a run (cancelled, or a file that could not be imported, whose message
// then shows over the list). `LoadingCanvas` marks the overlay's object.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

class LoadingCanvas : public engine::Component {};

class FindLoadingScrean : public engine::Component {
  public:
    engine::Ref<engine::GameObject> loadingScrean;

    void Start() override;
    void LoadinScreanSetActive();
    void LoadinScreanSetInactive();
};
