#pragma once
// Puts the current interface template's view of one screen into its scene, at the world origin.
// Reload replaces it after the template changed: the old view is switched off at once, so
// lookups of the screen's controllers find the new one, and destroyed at the frame's end, so a
// control of the old view may be the one that asked.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

#include <string>

namespace Kivomar::Framework {

class SkinLoader : public engine::Component {
  public:
    std::string m_ViewName;  // scene setting; empty: no view
    engine::Ref<engine::GameObject> m_instance;

    void Awake() override { Load(); }
    void Load();
    void Reload();
};

}  // namespace Kivomar::Framework
