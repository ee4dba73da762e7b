// The screens' layouts at the window shapes players use: landscape 16:9 (two sizes), 4:3 and
// 21:9, and upright phone-like windows. Every control and text a player can see lies inside the
// window (what a list's viewport clips counts as unseen), no two controls overlap, nor a text
// and a control it is not part of, nor two texts, and a text on a panel stays inside it. The
// continue screen is also looked at while its "No internet connection" notice plays.

#include "framework/ui/revive_controller.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "scenes/scene_names.h"
#include "tests/scenes/screen_scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace screen_test {
namespace {

namespace names = scene_names;
using engine::GameObject;

struct Box {
    float left, bottom, right, top;
};

// Screen pixels: under a screen-space canvas world space is the screen.
Box ScreenBox(GameObject& object) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object.transform());
    EXPECT_NE(rect, nullptr) << object.name() << " has no rect";
    if (rect == nullptr) return {};
    const auto corners = rect->GetWorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

std::optional<Box> Intersect(const Box& a, const Box& b) {
    const Box both{std::max(a.left, b.left), std::max(a.bottom, b.bottom),
                   std::min(a.right, b.right), std::min(a.top, b.top)};
    // Touching edges (a row's spacing of 0) do not count as overlapping.
    constexpr float kSlack = 0.5f;
    if (both.right - both.left <= kSlack || both.top - both.bottom <= kSlack) return std::nullopt;
    return both;
}

// What is left of the object's box once the masks above it have clipped it.
std::optional<Box> SeenBox(GameObject& object) {
    std::optional<Box> seen = ScreenBox(object);
    for (GameObject* above = object.parent(); above != nullptr && seen; above = above->parent()) {
        if (above->GetComponent<engine::ui::RectMask2D>() != nullptr)
            seen = Intersect(*seen, ScreenBox(*above));
    }
    return seen;
}

bool Visible(const GameObject& object) {
    return engine::ui::GroupStateOf(object).alpha > 0;
}

bool IsWithin(const GameObject& inner, const GameObject& outer) {
    for (const GameObject* at = &inner; at != nullptr; at = at->parent()) {
        if (at == &outer) return true;
    }
    return false;
}

struct Element {
    GameObject* object;
    Box seen;
};

std::vector<Element> SeenControls(engine::Engine& engine) {
    std::vector<Element> found;
    for (engine::ui::Selectable* control : VisibleControls(engine)) {
        if (auto seen = SeenBox(control->gameObject()))
            found.push_back({&control->gameObject(), *seen});
    }
    return found;
}

std::vector<Element> SeenTexts(engine::Engine& engine) {
    std::vector<Element> found;
    for (engine::ui::Text* text : engine.FindObjectsOfType<engine::ui::Text>()) {
        if (!text->enabled() || text->text.empty() || !Visible(text->gameObject())) continue;
        if (auto seen = SeenBox(text->gameObject())) found.push_back({&text->gameObject(), *seen});
    }
    return found;
}

// The nearest panel (an image) the text is drawn on, below the screen's own backdrop.
GameObject* PanelOf(GameObject& text) {
    for (GameObject* above = text.parent(); above != nullptr; above = above->parent()) {
        if (above->GetComponent<engine::ui::Canvas>() != nullptr) return nullptr;
        if (above->GetComponent<engine::ui::Image>() != nullptr &&
            above->GetComponent<engine::ui::Selectable>() == nullptr)
            return above;
    }
    return nullptr;
}

bool Inside(const Box& inner, const Box& outer) {
    constexpr float kSlack = 0.5f;
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack &&
           inner.bottom >= outer.bottom - kSlack && inner.top <= outer.top + kSlack;
}

// The continue screen's notice, played as when no video can be had.
void PlayNoInternetNotice(engine::Engine& engine) {
    auto* revive = engine.FindObjectOfType<ReviveController>();
    ASSERT_TRUE(revive && revive->noInternetAnimation);
    revive->noInternetAnimation->SetEnabled(true);
    revive->noInternetAnimation->Play("NoInternetAnimation", 0, 0.0f);
}

struct Screen {
    const char* scene;
    double seconds;  // run before looking: the continue screen's decline shows after its countdown
    void (*act)(engine::Engine&) = nullptr;  // done before those seconds
};

const Screen kScreens[] = {{names::kHome.name, 0},
                           {names::kResult.name, 0},
                           {names::kContinue.name, 0},
                           {names::kContinue.name, 5.5},
                           {names::kContinue.name, 0.5, PlayNoInternetNotice},
                           {names::kSettings.name, 0},
                           {names::kTutorial.name, 0},
                           {names::kAds.name, 0},
                           {names::kPreview.name, 0},
                           {names::kSplash.name, 0},
                           {names::kLoading.name, 0}};

class ScreenLayoutTest : public ScreenSceneTest,
                         public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ScreenLayoutTest, EverythingSeenIsInsideTheWindowAndControlsDoNotOverlap) {
    const ScreenSize size = GetParam();
    SetScreen(size.width, size.height);
    const Box window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(screen.scene);
        Load(screen.scene);
        if (screen.act != nullptr) screen.act(engine);
        engine.RunFor(screen.seconds);
        const std::vector<Element> controls = SeenControls(engine);
        const std::vector<Element> texts = SeenTexts(engine);
        EXPECT_FALSE(texts.empty());
        for (const Element& element : controls) {
            for (const Element& other : controls) {
                if (&element == &other || IsWithin(*element.object, *other.object) ||
                    IsWithin(*other.object, *element.object))
                    continue;
                EXPECT_FALSE(Intersect(element.seen, other.seen))
                    << element.object->name() << " overlaps " << other.object->name();
            }
        }
        for (const std::vector<Element>* kind : {&controls, &texts}) {
            for (const Element& element : *kind) {
                const Box& b = element.seen;
                EXPECT_TRUE(b.left >= window.left - 0.5f && b.right <= window.right + 0.5f &&
                            b.bottom >= window.bottom - 0.5f && b.top <= window.top + 0.5f)
                    << element.object->name() << " at " << b.left << "," << b.bottom << " to "
                    << b.right << "," << b.top;
            }
        }
        for (const Element& text : texts) {
            for (const Element& control : controls) {
                if (IsWithin(*text.object, *control.object)) continue;
                EXPECT_FALSE(Intersect(text.seen, control.seen))
                    << "the text " << text.object->name() << " overlaps " << control.object->name();
            }
            for (const Element& other : texts) {
                if (&text >= &other) continue;
                EXPECT_FALSE(Intersect(text.seen, other.seen))
                    << "the texts " << text.object->name() << " and " << other.object->name()
                    << " overlap";
            }
            if (GameObject* panel = PanelOf(*text.object)) {
                if (auto seenPanel = SeenBox(*panel)) {
                    EXPECT_TRUE(Inside(text.seen, *seenPanel))
                        << "the text " << text.object->name() << " leaves its panel "
                        << panel->name();
                }
            }
        }
        UnloadScreens();
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowShapes, ScreenLayoutTest,
    ::testing::Values(ScreenSize{"Wide16by9", 1280, 720}, ScreenSize{"FullHd16by9", 1920, 1080},
                      ScreenSize{"Box4by3", 1024, 768}, ScreenSize{"Cinema21by9", 2560, 1080},
                      ScreenSize{"Upright9by16", 720, 1280},
                      ScreenSize{"TallPhone9by20", 1080, 2400}),
    [](const ::testing::TestParamInfo<ScreenSize>& size) { return std::string(size.param.name); });

}  // namespace
}  // namespace screen_test
