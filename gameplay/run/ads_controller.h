#pragma once
// Marks a loaded advertisement scene: the touch hint unloads the advertisement scene once for
// every marker it finds when it hides.

#include "platform/engine/component.h"

class AdsController : public engine::Component {};
