#pragma once
// Game-scene components that carry no behaviour of their own: scene objects keep them as
// markers, and GameState is the base of a state pattern the game never filled in.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/text.h"

#include <array>

class FollowPaddle : public engine::Component {};
class PaintingManager : public engine::Component {};
class PauseGame : public engine::Component {};
class OnSpaceProgres : public engine::Component {};
class RevealingPaintMasks : public engine::Component {};
class MovePaintDrop : public engine::Component {};
class StarsManager : public engine::Component {};

class TestButtons : public engine::Component {
  public:
    void OnClick() {}
};

class DegugText : public engine::Component {
  public:
    std::array<engine::Ref<engine::ui::Text>, 7> texts;
};

// One state of an entity; nothing in the game derives from it.
template <class Entity>
class GameState {
  public:
    virtual ~GameState() = default;
    int stateId = 0;
    virtual void Enter(Entity& entity) = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;
};
