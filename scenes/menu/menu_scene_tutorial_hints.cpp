// The gallery's first-visit hints: a card over the first painting saying a tap plays it, and one
// over the first painting that starts locked saying a tap shows what opens it. Each stays until
// the first tap on its painting (GalleryPainting::SaveTutorialIfAble), which remembers it.

#include "platform/engine/transform.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_kit.h"
#include "progression/gallery/gallery_painting.h"
#include "progression/gallery/world_label.h"
#include "scenes/menu/menu_scene_parts.h"
#include "scenes/screens/screen_look.h"

namespace menu_scene {

namespace kit = engine::ui::kit;

namespace {

struct TutorialHint {
    size_t painting;
    const char* name;  // unique: the remembered list holds the names
    const char* text;
};

// Painting 0 is always open; painting 2 asks for stars no new player has yet.
constexpr TutorialHint kHints[] = {
    {0, "TutorialTapToPlay", "Tap a painting to play its song"},
    {2, "TutorialTapLocked", "Locked? Tap it to see what opens it"},
};

void AddHint(MenuBuild& build, GalleryPainting& painting, const TutorialHint& hint) {
    // Over the picture's top edge, so the card leaves the picture itself in view.
    engine::GameObject& anchor = painting.gameObject().CreateChild(hint.name);
    anchor.transform().SetLocalPosition({0, 1.25f, -0.3f});
    const screen_look::ScreenLook look = screen_look::Tide();
    engine::ui::Image& card = kit::AddPanel(
        *build.labels, std::string(hint.name) + "Card", kit::Pinned({0, 0}, {0, 0}, {430, 58}),
        {engine::Color{0.98f, 0.72f, 0.2f, 0.95f}, look.theme.panel.shape});
    card.gameObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0);
    auto& follow = card.gameObject().AddComponent<WorldLabel>();
    follow.anchor = anchor.transform();
    follow.maxDistance = 22;
    kit::AddLabel(card.gameObject(), "Text", kit::Filling(6), hint.text,
                  look.theme.body.Sized(24).WithColor({0.08f, 0.07f, 0.06f, 1}));
    painting.tutorialIfAble = anchor;
}

}  // namespace

void BuildTutorialHints(MenuBuild& build) {
    for (const TutorialHint& hint : kHints) {
        if (hint.painting < build.parts.paintings.size())
            AddHint(build, *build.parts.paintings[hint.painting], hint);
    }
}

}  // namespace menu_scene
