#pragma once
// Marks the object of a scene that holds the game's own advertisement pieces (AdManager);
// it has no behaviour of its own.

#include "platform/engine/component.h"

class GameAdsController : public engine::Component {};
