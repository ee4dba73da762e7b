#include "progression/visitors/figure_detail.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "progression/visitors/humanoid_figure.h"

#include <gtest/gtest.h>

namespace {

int DrawnParts(const engine::GameObject& figure) {
    int drawn = 0;
    for (engine::MeshRenderer* part : figure.GetComponentsInChildren<engine::MeshRenderer>())
        drawn += part->enabled() ? 1 : 0;
    return drawn;
}

// Walking away from the camera a figure leaves out its joints, hands and nose past 14 m, and
// takes them back when it comes near again; its limbs, body and head stay.
TEST(FigureDetailTest, AFarFigureLeavesOutItsSmallParts) {
    engine::Engine engine;
    engine::GameObject& camera = engine.CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    engine::GameObject& figure = engine.CreateGameObject("Visitor");
    BuildHumanoidFigure(figure, FigureLook{});
    const int parts =
        static_cast<int>(figure.GetComponentsInChildren<engine::MeshRenderer>().size());

    struct Step {
        float distance;
        int hidden;  // shoulders, elbows, hands, knees (two each) and the nose
    };
    for (const Step step : {Step{5, 0}, Step{30, 9}, Step{13, 0}, Step{15, 9}}) {
        figure.transform().SetPosition({0, 0, step.distance});
        engine.Step();
        EXPECT_EQ(DrawnParts(figure), parts - step.hidden) << "at " << step.distance << " m";
    }
}

}  // namespace
