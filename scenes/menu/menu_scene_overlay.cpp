// What the menu scene draws over the corridor: the labels that stand over the 3D gallery, the
// arrows (jump to the next or previous open entrance), the painting selector of the main menu,
// the painting-unlocked popup, and the gallery object that ties them together.

#include "gameplay/hud/fill_painting_progres.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "progression/gallery/camera_move_to_destination.h"
#include "progression/gallery/check_progres_on_scen_load.h"
#include "progression/gallery/close_gallery_button.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_layer_changer.h"
#include "progression/gallery/paints_manager.h"
#include "progression/gallery/pop_up_manager.h"
#include "progression/gallery/share_button.h"
#include "progression/gallery/show_actual_art.h"
#include "progression/menu_camera/bg_animation.h"
#include "progression/menu_camera/menu_camera_controller.h"
#include "scenes/menu/menu_scene_parts.h"
#include "scenes/screens/screen_look.h"
#include "scenes/screens/screen_parts.h"

namespace menu_scene {

using engine::Color;
using engine::GameObject;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// Under the home screen (0): the labels belong to the world, the arrows over them; the
// selector and the popup over the home screen.
constexpr int kLabelsOrder = -3;
constexpr int kHudOrder = -1;
constexpr int kSelectorOrder = 5;
constexpr int kPopupOrder = 6;

// The callbacks capture their component by reference, so the owner passed here must be that same
// component; every caller below keeps to this. The button is returned so that a caller can still
// mark it as default or cancel.
ui::Button& Action(GameObject& parent, const std::string& name, const kit::Placement& placement,
                   std::string label, const kit::ButtonStyle& style, const engine::Object& owner,
                   std::function<void()> onClick) {
    ui::Button& button = kit::AddButton(parent, name, placement, std::move(label), style);
    button.onClick.Subscribe(owner, std::move(onClick));
    return button;
}

// Needs build.jumps, which BuildCamera sets: both arrows call straight into that component.
void BuildHud(MenuBuild& build, const screen_look::ScreenLook& look) {
    GameObject& hud = screen_parts::AddScreen(build.scene, "GalleryHud", kHudOrder, look);
    build.hud = &hud;
    CameraMoveToDestination& jumps = *build.jumps;
    // A white disc with a dark arrow, so the dimmed tint of a closed way ahead reads as dimmed.
    kit::ButtonStyle round = look.roundButton;
    round.face.color = {1, 1, 1, 0.92f};
    round.label = look.theme.heading.Sized(30).WithColor({0.08f, 0.1f, 0.16f, 1});
    // The arrows' centres lie 48 above and below the middle of the right edge, 96 apart, which
    // leaves 20 between buttons 76 high.
    ui::Button& up = Action(hud, "ArrowUp", kit::Pinned({1, 0.5f}, {-24, 48}, {76, 76}), "\u25B2",
                            round, jumps, [&jumps] { jumps.MoveCameraUp(); });
    Action(hud, "ArrowDown", kit::Pinned({1, 0.5f}, {-24, -48}, {76, 76}), "\u25BC", round, jumps,
           [&jumps] { jumps.MoveCameraDown(); });
    // Only the arrow for the way ahead is handed over, as that is the one that gets dimmed; the
    // way back is left as it is.
    jumps.topArrow = up.gameObject().GetComponent<ui::Image>();
    kit::AddLabel(hud, "WalkHint", kit::Centered({0.5f, 1}, {0, -30}, {680, 32}),
                  "Drag or scroll to walk  \u00B7  tap a painting to play it",
                  look.theme.caption.WithEffect(kit::TextEffect::Shadow));
    auto& layers = hud.AddComponent<GalleryLayerChanger>();
    layers.gallery = hud;
    hud.AddComponent<CheckProgresOnScenLoad>();
}

// How far the shown painting's last run got: a thin bar under it and the percentage on its
// corner, following the selector's choice.
void AddPaintingProgress(GameObject& box, ui::Image& art, const screen_look::ScreenLook& look) {
    // The picture's lower edge is at -136 - 81.5 = -217.5 and the track's upper edge at -219, so
    // the bar sits 1.5 below it. Moving or resizing the picture means moving the track, the bar
    // and the percentage too.
    kit::AddImage(box, "PaintingProgressTrack", kit::Centered({0.5f, 1}, {0, -221}, {252, 4}),
                  Color{1, 1, 1, 0.14f});
    // Shares the track's placement and is added after it, so the filled part is drawn over the
    // track and the rest of the track stays visible.
    ui::Image& bar = kit::AddImage(box, "PaintingProgress",
                                   kit::Centered({0.5f, 1}, {0, -221}, {252, 4}), look.accent);
    bar.type = ui::ImageType::Filled;
    bar.fillMethod = ui::FillMethod::Horizontal;
    // The bar starts empty and the percentage blank, so nothing wrong shows before
    // FillPaintingProgres has set them.
    bar.SetFillAmount(0);
    ui::Text& percent =
        kit::AddLabel(box, "PaintingPercent", kit::Centered({0.5f, 1}, {104, -204}, {52, 22}), "",
                      look.theme.caption.Sized(15).WithColor(look.accent));
    auto& progress = bar.gameObject().AddComponent<FillPaintingProgres>();
    // The progress is tied to the picture on show rather than to an index, so it needs no wiring
    // to the selector's arrows.
    progress.paintingImage = art;
    progress.ImgHealtBar = bar;
    progress.TextHealt = percent;
}

// Builds the selector hidden. One group at the root governs the whole panel, and the parts are
// wired to ShowActualArt, which sits on the picture itself.
void BuildSelector(MenuBuild& build, const PaintingsData& data,
                   const screen_look::ScreenLook& look) {
    GameObject& canvas = screen_parts::AddScreen(build.scene, "Selector", kSelectorOrder, look);
    GameObject& root = kit::AddRect(canvas, "SelectorRoot", kit::Filling());
    auto& group = root.AddComponent<ui::CanvasGroup>();
    // All three settings belong together. With alpha 0 alone the panel would be invisible yet
    // still catch taps meant for the corridor, so whoever shows the selector has to switch all
    // three.
    group.SetAlpha(0);
    group.interactable = false;
    group.blocksRaycasts = false;
    ui::Image& panel = kit::AddPanel(root, "SelectorPanel",
                                     kit::Pinned({0, 0.5f}, {24, 0}, {284, 380}), look.card);
    // The panel itself takes taps, so one that lands between its buttons does not fall through to
    // what lies behind.
    panel.raycastTarget = true;
    GameObject& box = panel.gameObject();
    kit::AddLabel(box, "Heading", kit::Centered({0.5f, 1}, {0, -28}, {260, 32}), "Your painting",
                  look.theme.heading.Sized(24));
    // 252 by 163 keeps the proportion of the pictures on the walls (252 * 0.645 = 162.5); with the
    // aspect preserved, a sprite of another shape is fitted inside rather than stretched.
    ui::Image& art = kit::AddImage(box, "ActualArt",
                                   kit::Centered({0.5f, 1}, {0, -136}, {252, 163}), Color::White());
    art.preserveAspect = true;
    AddPaintingProgress(box, art, look);
    auto& selector = art.gameObject().AddComponent<ShowActualArt>();
    selector.actualImage = art;
    selector.images = data.paintings;
    // The same locked picture that BuildPaintings gives the paintings on the walls, so a locked
    // painting looks alike in both places.
    selector.hiddenArt = LockedPaintingSprite();
    // A material made for this selector alone, so changing its grey does not touch the material
    // the wall paintings share.
    selector.lockedColour = std::make_shared<engine::Material>();
    selector.lockedColour->SetColor({0.62f, 0.62f, 0.62f, 1});
    // The counter is 120 wide and ends at 60 from the centre; the buttons beside it begin at 96 -
    // 28 = 68, which leaves 8 on either side.
    selector.text = kit::AddLabel(box, "Counter", kit::Centered({0.5f, 0}, {0, 142}, {120, 30}), "",
                                  look.theme.body);
    Action(box, "PreviousPainting", kit::Centered({0.5f, 0}, {-96, 142}, {56, 44}), "\u25C0",
           look.roundButton, selector, [&selector] { selector.LeftClick(); });
    Action(box, "NextPainting", kit::Centered({0.5f, 0}, {96, 142}, {56, 44}), "\u25B6",
           look.roundButton, selector, [&selector] { selector.RightClick(); });
    auto& close = box.AddComponent<CloseGalleryButton>();
    kit::ButtonStyle small = look.theme.secondaryButton;
    small.label = small.label.Sized(20);
    // The two lower buttons share one row: this one spans -128 to 24 and Share 32 to 128, with 8
    // between them and 14 to the panel's edges. A wider label has to fit within that.
    Action(box, "gallery", kit::Centered({0.5f, 0}, {-52, 36}, {152, 48}), "Gallery", small, close,
           [&close] { close.OnClick(); })
        .isCancel = true;
    auto& share = box.AddComponent<ShareButton>();
    share.showActualArt = selector;
    // The folder is taken from build at this point, so it must be set before BuildOverlay runs.
    share.paintingsFolder = build.paintingsFolder;
    // Starts blank and occupies the strip from 70 to 110, between the lower buttons, which end at
    // 60, and the arrows, which begin at 120.
    share.message = kit::AddLabel(box, "ShareMessage", kit::Centered({0.5f, 0}, {0, 90}, {270, 40}),
                                  "", look.theme.caption.Sized(14));
    Action(box, "share", kit::Centered({0.5f, 0}, {80, 36}, {96, 48}), "Share", small, share,
           [&share] { share.ShareOnClick(); });
}

// The popup's card fades in (BGAnimation), then shows what it says.
void BuildPopup(MenuBuild& build, const screen_look::ScreenLook& look) {
    GameObject& canvas = screen_parts::AddScreen(build.scene, "PopUps", kPopupOrder, look);
    // The manager sits on the canvas and not on the card: the card starts inactive, and the
    // manager must stay active to bring it up.
    auto& manager = canvas.AddComponent<PopUpManager>();
    // The card's colour is made fully opaque, since the popup's canvas lies over the home screen
    // and the selector and their contents would otherwise show through the text.
    ui::Image& card =
        kit::AddPanel(canvas, "PaintingUnlocked", kit::Pinned({1, 0}, {-24, 24}, {300, 250}),
                      {look.card.color.WithAlpha(1), look.card.shape});
    card.raycastTarget = true;
    // Everything but the background hangs under this one object, so the fade can hold it back and
    // show it in one go.
    GameObject& content = kit::AddRect(card.gameObject(), "Content", kit::Filling());
    kit::AddLabel(content, "Title", kit::Centered({0.5f, 1}, {0, -26}, {280, 30}),
                  "New painting unlocked!", look.theme.heading.Sized(22).WithColor(look.accent));
    ui::Image& image = kit::AddImage(
        content, "UnlockImage", kit::Centered({0.5f, 1}, {0, -116}, {232, 140}), Color::White());
    image.preserveAspect = true;
    Action(content, "ShowPainting", kit::Centered({0.5f, 0}, {-64, 34}, {132, 44}), "Select",
           look.theme.primaryButton, manager, [&manager] { manager.SelectImage(); })
        .isDefault = true;
    Action(content, "ClosePopup", kit::Centered({0.5f, 0}, {76, 34}, {108, 44}), "Later",
           look.theme.secondaryButton, manager, [&manager] { manager.HaidPopUp(); })
        .isCancel = true;
    auto& fade = card.gameObject().AddComponent<BGAnimation>();
    fade.image = card;
    fade.rest = content;
    manager.popUp = card.gameObject();
    manager.unlockImage = image;
    // Switched off last, once the fade and the manager hold their references; the popup stays
    // hidden until the manager activates it.
    card.gameObject().SetActive(false);
}

}  // namespace

// Runs after BuildCamera, whose controller and jumps it uses, and before BuildPaintings and
// BuildEntrances, which put their cards into build.labels; BuildPaintings also fills the Gallery
// made here.
void BuildOverlay(MenuBuild& build, const PaintingsData& data) {
    const screen_look::ScreenLook look = screen_look::Tide();
    build.labels = &screen_parts::AddScreen(build.scene, "GalleryLabels", kLabelsOrder, look);
    GameObject& galleryObject = build.scene.CreateGameObject("Gallery");
    build.gallery = &galleryObject.AddComponent<Gallery>();
    build.gallery->menuCameraController = *build.cameraController;
    // The same object carries both Gallery and PaintsManager, so one handle in parts leads to
    // either.
    build.parts.gallery = &galleryObject;
    galleryObject.AddComponent<PaintsManager>();
    BuildHud(build, look);
    BuildSelector(build, data, look);
    BuildPopup(build, look);
}

}  // namespace menu_scene
