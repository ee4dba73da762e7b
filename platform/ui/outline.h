#pragma once
// A shadow drawn four times, offset in the four diagonal directions by effectDistance, so the
// graphic gets a rim on every side.

#include "platform/ui/shadow.h"

namespace engine::ui {

class Outline : public Shadow {};

}  // namespace engine::ui
