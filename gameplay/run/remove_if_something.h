#pragma once
// Marks an object that an own-song run does not show: it removes itself at scene start.

#include "platform/engine/component.h"

class RemoveIfSomething : public engine::Component {
  public:
    void Start() override;
};
