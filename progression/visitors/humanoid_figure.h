#pragma once
// Builds a visitor's body from lit meshes: pelvis, torso, neck, head with hair and nose, upper
// and lower arms, hands, thighs, shins and feet, each limb under its own joint transform (see
// humanoid_rig.h) so clips can pose it. The look (clothes, skin, hair, height) varies per figure.

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/engine/random.h"

struct FigureLook {
    engine::Color skin;
    engine::Color hair;
    engine::Color shirt;
    engine::Color trousers;
    engine::Color shoes;
    float height = 1.73f;  // metres, sole to crown
    bool shortSleeves = false;
    bool longHair = false;
};

// A plausible mix of clothes and people, drawn from `random`.
FigureLook RandomFigureLook(engine::Random& random);

// Adds the body under `root` (as its first child), scales the root to the look's height and
// gives it a FigureDetail that leaves out the small parts when it is far from the camera.
void BuildHumanoidFigure(engine::GameObject& root, const FigureLook& look);
