#include "progression/menu_camera/corridor_framing.h"

#include <gtest/gtest.h>

namespace {

// Wide windows see the corridor as designed; narrower ones widen the view to keep the width, and
// upright ones narrow it again, so their height is not spent on ceiling and floor.
TEST(CorridorFraming, KeepsTheDesignWidthAndNarrowsForUprightWindows) {
    struct Case {
        float aspect, fieldOfView;
    };
    const Case cases[] = {
        {21.0f / 9, 62},                                   // wider: as designed
        {16.0f / 9, 62},                                   // the design
        {4.0f / 3, 77.4f},                                 // keeps the 16:9 width
        {1, 93.8f},                                        // a square: still the width
        {9.0f / 16, CorridorFraming::kWidestFieldOfView},  // upright: the bound
        {9.0f / 20, CorridorFraming::kWidestFieldOfView},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CorridorFraming::FieldOfViewFor(62, c.aspect), c.fieldOfView, 0.5f)
            << "aspect " << c.aspect;
}

}  // namespace
