#include "progression/menu_camera/corridor_framing.h"

#include <gtest/gtest.h>

namespace {

// Wide windows see the corridor as designed; narrower ones widen the view to keep the width,
// up to a bound an upright window reaches long before it would show mostly ceiling and floor.
TEST(CorridorFraming, KeepsTheDesignWidthUpToTheWidestView) {
    struct Case {
        float aspect, fieldOfView;
    };
    const Case cases[] = {
        {21.0f / 9, 62},                                   // wider: as designed
        {16.0f / 9, 62},                                   // the design
        {4.0f / 3, 77.4f},                                 // keeps the 16:9 width
        {9.0f / 16, CorridorFraming::kWidestFieldOfView},  // upright: the bound
        {9.0f / 20, CorridorFraming::kWidestFieldOfView},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CorridorFraming::FieldOfViewFor(62, c.aspect), c.fieldOfView, 0.5f)
            << "aspect " << c.aspect;
}

}  // namespace
