#pragma once
// A plain scene state; no transition enters it.

#include "core/statemachine/scene_base_state.h"

namespace Kivomar::Framework {

class StateSplash : public SceneBaseState {};

}  // namespace Kivomar::Framework
