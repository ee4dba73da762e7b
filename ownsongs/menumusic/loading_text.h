#pragma once
// "Loading" with zero to three dots, one more every 0.5 s of real time, round and round while
// the object is active. Deactivating it stops the ticks for good.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine::ui {
class Text;
}

class LoadingText : public engine::Component {
  public:
    static constexpr float kTick = 0.5f;  // real seconds
    engine::Ref<engine::ui::Text> texters;

    void Start() override;
    engine::Routine FirstLoadingTick();
    engine::Routine SecondLoadingTick();
    engine::Routine ThirdLoadingTick();
    engine::Routine QuadLoadingTick();

  private:
    engine::Routine Tick(const char* text, engine::Routine (LoadingText::*next)());
};
