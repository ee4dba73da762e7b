#pragma once
// A diagnostic: at scene start, one log line per storage root the game searches for songs.

#include "platform/engine/component.h"

class GetDrives : public engine::Component {
  public:
    void Start() override;
};
