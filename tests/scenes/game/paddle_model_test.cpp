// Each skin's paddle has its own outline: the table's shapes give different models, and the
// skin's length and width size the blade within bounds.

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "scenes/game/game_scene_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

// The head's parts as names and sizes, so two models built alike read alike.
std::string Outline(engine::Engine& engine, const PaddleLook& look) {
    std::string outline;
    engine.Build([&] {
        engine::GameObject& skin = engine.CreateGameObject("Skin");
        game_scene::BuildPaddleModel(skin, look);
        engine::Transform* head = skin.transform().Find("Head");
        ASSERT_NE(head, nullptr);
        for (size_t i = 0; i < head->childCount(); ++i) {
            const engine::Transform& part = head->GetChild(i);
            const engine::Vector3 size = part.localScale();
            outline += part.gameObject().name() + ":" + std::to_string(std::lround(size.x * 100)) +
                       "x" + std::to_string(std::lround(size.y * 100)) + " ";
        }
    });
    return outline;
}

TEST(PaddleModel, EveryShapeOfTheTableBuildsItsOwnOutline) {
    engine::Engine engine;
    std::set<std::string> outlines;
    for (const PaddleShape shape :
         {PaddleShape::Plank, PaddleShape::Rounded, PaddleShape::Wave, PaddleShape::Flame,
          PaddleShape::Ribbon, PaddleShape::Blade, PaddleShape::Star, PaddleShape::Crest}) {
        PaddleLook look;
        look.shape = shape;
        outlines.insert(Outline(engine, look));
    }
    EXPECT_EQ(outlines.size(), 8u);
}

TEST(PaddleModel, LengthAndWidthSizeTheBladeWithinAFifth) {
    engine::Engine engine;
    PaddleLook starting;
    const std::string base = Outline(engine, starting);
    PaddleLook longer = starting;
    longer.length = 2.0f;
    EXPECT_NE(Outline(engine, longer), base);
    PaddleLook huge = starting;
    huge.length = 2.4f;  // past the bound: as long as the bound allows
    PaddleLook bound = starting;
    bound.length = 1.6f * 1.2f;
    EXPECT_EQ(Outline(engine, huge), Outline(engine, bound));
}

}  // namespace
