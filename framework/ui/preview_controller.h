#pragma once
// Marks the preview scene; the preview state needs nothing from it.

#include "platform/engine/component.h"

class PreviewController : public engine::Component {};
