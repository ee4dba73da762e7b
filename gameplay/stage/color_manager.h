#pragma once
// The scene's random colour theme: every colour changer turns its starting colour's hue by one
// offset picked per scene.

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

#include <vector>

class ColorChanger : public engine::Component {
  public:
    engine::Color startingColor;

    void Awake() override;
    void ChangeMyHue(float changeHue);
};

class ColorManager : public engine::Component {
  public:
    std::vector<float> possibleHueValues;  // degrees
    std::vector<engine::Ref<ColorChanger>> colorChangers;

    void Start() override;
    void RandomizeColors();
};

// `color` with its hue turned by `degrees` (saturation and value kept, alpha 1).
engine::Color ShiftHue(const engine::Color& color, float degrees);
