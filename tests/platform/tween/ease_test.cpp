#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

Ease Named(const std::string& name) {
    for (Ease ease : AllEases()) {
        if (EaseName(ease) == name) return ease;
    }
    ADD_FAILURE() << "no ease named " << name;
    return Ease::Linear;
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5);
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5);
        EXPECT_NEAR(Evaluate(ease, -0.5f), 0, 1e-5) << "time before the start is clamped";
        EXPECT_NEAR(Evaluate(ease, 1.5f), 1, 1e-5) << "time after the end is clamped";
    }
}

// Each family's Out curve is its In curve turned about the centre, and its InOut curve is the
// In curve squeezed into the first half (except Back and Elastic, whose published InOut forms
// use their own overshoot and period): a table entry wired to the wrong equation breaks these.
TEST(EaseTest, OutAndInOutFormsMirrorTheInForm) {
    for (const char* family :
         {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
        SCOPED_TRACE(family);
        const Ease in = Named(std::string("In") + family);
        const Ease out = Named(std::string("Out") + family);
        const Ease inOut = Named(std::string("InOut") + family);
        for (float t : {0.1f, 0.25f, 0.4f, 0.6f, 0.9f}) {
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-4) << "t " << t;
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5f), 0.5f, 1e-4);
        if (std::string(family) != "Back" && std::string(family) != "Elastic") {
            EXPECT_NEAR(Evaluate(inOut, 0.2f), Evaluate(in, 0.4f) / 2, 1e-4);
        }
        EXPECT_LT(Evaluate(in, 0.3f), 0.3f) << "an In curve starts slower than linear";
    }
}

TEST(EaseTest, ValuesFollowTheEnumOrder) {
    EXPECT_EQ(static_cast<int>(Ease::Linear), 0);
    EXPECT_EQ(EaseName(Ease::InBack), "InBack");
    EXPECT_EQ(static_cast<int>(Ease::OutBack), 11);
    EXPECT_EQ(static_cast<int>(Ease::InOutSine), 30);
}

}  // namespace
}  // namespace engine
