/*
 * Builds a scrolling song list and the template for its rows. AddSongList makes a masked viewport
 * with a content area, puts the scroller, the list and the relayout component on the viewport's
 * object, and adds a scrollbar beside it on request. The list receives a prefab from
 * SongRowTemplate, whose function builds a row's background, texts, stars and controls and links
 * them to the row's SongListItem. Presses on a row or on its preview button go to that item, so no
 * song data is handled here.
 */
#include "scenes/screens/song_list_view.h"

#include "framework/ui/scroller.h"
#include "framework/ui/song_list.h"
#include "framework/ui/song_list_item.h"
#include "framework/ui/star_list.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/song_list_relayout.h"

namespace song_list_view {

using engine::Color;
using engine::GameObject;
using Kivomar::Framework::Scroller;
using screen_look::ScreenLook;
using screen_parts::ScreenIcons;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

constexpr float kScrollbarWidth = 8;
constexpr float kScrollbarGap = 12;  // between the rows and the scrollbar
constexpr float kBadgeSize = 64;
constexpr float kInset = 24;  // inside a row, left and right
constexpr float kPreviewSize = 52;
constexpr float kControlGap = 14;  // between the preview control and the badge
// What the row's texts leave on the right for the controls.
constexpr float kControlsWidth = kBadgeSize + kControlGap + kPreviewSize + 2 * kInset;

// The left of a row less the controls, from `bottom` to `top` (fractions of its height).
kit::Placement TextArea(float bottom, float top, float grow, float shift) {
    // The controls take 64 + 14 + 52 + 48 = 178. The area is thus 202 narrower than the row and
    // its centre moves 77 to the left, which puts its left edge at 24 and its right edge 178 short
    // of the row's.
    return kit::Stretched({0, bottom}, {1, top}, {-kInset - kControlsWidth, grow},
                          {(kInset - kControlsWidth) / 2, shift});
}

// Sliced drawing stretches the middle of the shape and keeps its corners intact, whatever the
// row's width.
void PaintRow(ui::Image& image, Color color, const ScreenLook& look) {
    image.color = color;
    image.sprite = look.theme.panel.shape;
    image.type = ui::ImageType::Sliced;
}

// The track is 8 wide and shifted by half of that, so it lies inside the parent's right edge. It
// stops 4 short of the top and bottom.
ui::Scrollbar& AddScrollbar(GameObject& parent, const ScreenLook& look) {
    ui::Image& track = kit::AddPanel(
        parent, "Scrollbar",
        kit::Stretched({1, 0}, {1, 1}, {kScrollbarWidth, -8}, {-kScrollbarWidth / 2, 0}),
        {Color{1, 1, 1, 0.08f}, look.theme.panel.shape});
    track.raycastTarget = true;
    GameObject& area = kit::AddRect(track.gameObject(), "Sliding Area", kit::Filling());
    ui::Image& handle = kit::AddPanel(area, "Handle", kit::Filling(),
                                      {look.accent.WithAlpha(0.75f), look.theme.panel.shape});
    auto& scrollbar = track.gameObject().AddComponent<ui::Scrollbar>();
    // The scrollbar moves and sizes this rectangle within the sliding area, so the handle's
    // filling placement is just its starting state.
    scrollbar.handleRect = handle.rectTransform();
    scrollbar.targetGraphic = handle;
    scrollbar.direction = ui::ScrollbarDirection::TopToBottom;
    return scrollbar;
}

// An alternative background that covers the row's normal one and brings its own hint in the lower
// 45 percent of the row.
void AddOwnSongLook(GameObject& row, SongListItem& item, const ScreenLook& look) {
    ui::Image& own = kit::AddImage(row, "YourSongBg", kit::Filling(), look.ownSongRow);
    PaintRow(own, look.ownSongRow, look);
    kit::AddLabel(
        own.gameObject(), "Hint", TextArea(0, 0.45f, -12, 4), "Play the music on your computer",
        look.theme.caption.WithColor({1, 1, 1, 0.85f}).Aligned(ui::TextAnchor::MiddleLeft));
    // Starts hidden. The item gets the whole object, so one switch shows or hides the colour and
    // the hint together.
    own.gameObject().SetActive(false);
    item.yourSongBg = own.gameObject();
}

void AddRowControls(GameObject& row, SongListItem& item, const ScreenLook& look,
                    const ScreenIcons& icons) {
    // The badge sits at the right edge, the preview control left of it.
    const float badgeRight = -kInset + 6;
    // This badge and the advertisement badge below occupy the same place, so a row should show
    // just one of them at a time.
    item.m_PlayIcon = kit::AddIcon(
        row, "PlayIcon", kit::Pinned({1, 0.5f}, {badgeRight, 0}, {kBadgeSize, kBadgeSize}),
        icons.playBadge, look.accent);
    item.m_AdsIcon = kit::AddIcon(row, "AdsIcon",
                                  kit::Pinned({1, 0.5f}, {badgeRight, 0}, {kBadgeSize, kBadgeSize}),
                                  icons.videoBadge, look.advert);
    // A copy, so the label colour changes for this button and not in the shared look.
    kit::ButtonStyle round = look.roundButton;
    round.label.color = look.theme.body.color;
    // Its right edge is 18 + 64 + 14 = 96 from the row's, and its left edge 148, which leaves 30
    // to the end of the texts.
    screen_parts::AddAction(row, "preview",
                            kit::Pinned({1, 0.5f}, {badgeRight - kBadgeSize - kControlGap, 0},
                                        {kPreviewSize, kPreviewSize}),
                            "", round, icons.headphones, item,
                            [&item] { item.OnItemPreviewClick(); });
}

}  // namespace

// The prefab's function runs later, whenever a row is made, so it captures size, look and icons by
// value. References to the caller's objects could be gone by then.
engine::Prefab SongRowTemplate(float cellSize, const ScreenLook& look, const ScreenIcons& icons) {
    return {
        "SongRow", [cellSize, look, icons](GameObject& row) {
            kit::Place(row,
                       {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .size = {0, cellSize}});
            auto& bg = row.AddComponent<ui::Image>();
            PaintRow(bg, look.row, look);
            bg.raycastTarget = true;
            // Added before the parts below, because they store themselves in its fields or call it
            // when pressed.
            auto& item = row.AddComponent<SongListItem>();
            item.bg = bg;
            AddOwnSongLook(row, item, look);

            // The name above the stars; the right side is left to the controls.
            kit::TextStyle name = look.theme.heading.Sized(28).Aligned(ui::TextAnchor::MiddleLeft);
            name.fontStyle = ui::FontStyle::Bold;
            name.effect = kit::TextEffect::Outline;
            name.effectColor = {0.05f, 0.02f, 0.12f, 0.9f};
            item.nameText = kit::AddLabel(row, "Name", TextArea(0.45f, 1, -8, -4), "", name);
            // Pinned to the row's lower left corner, 20 in and 10 up, beneath the name, which
            // keeps to the upper 55 percent.
            GameObject& holder =
                kit::AddRect(row, "StarsHolder", kit::Pinned({0, 0}, {kInset - 4, 10}, {100, 32}));
            item.m_starList =
                &screen_parts::AddStars(holder, "StarList", kit::Filling(), 26, 32, look, icons);
            AddRowControls(row, item, look, icons);

            // The whole row is the button, with the background as the graphic it tints; the
            // preview button inside it has an action of its own.
            auto& button = row.AddComponent<ui::Button>();
            button.targetGraphic = bg;
            // The keys start on the list's first row in view.
            button.isDefault = true;
            button.onClick.Subscribe(item, [&item] { item.OnItemClick(); });
        }};
}

SongList& AddSongList(GameObject& parent, const kit::Placement& placement, const ListShape& shape,
                      const ScreenLook& look, const ScreenIcons& icons) {
    GameObject& area = kit::AddRect(parent, "SongListArea", placement);
    // With a scrollbar the viewport is 20 narrower and its centre moves 10 to the left, so the
    // left edge stays and the room opens on the right.
    const float room = shape.scrollbar ? kScrollbarWidth + kScrollbarGap : 0;
    ui::Image& viewport =
        kit::AddImage(area, "SongList", kit::Stretched({0, 0}, {1, 1}, {-room, 0}, {-room / 2, 0}),
                      Color::Clear());
    viewport.raycastTarget = true;  // drags between rows scroll too
    GameObject& object = viewport.gameObject();
    // Clips the rows that reach past the viewport. The scrollbar is a child of the outer area, so
    // it is not clipped.
    object.AddComponent<ui::RectMask2D>();
    GameObject& content = kit::AddRect(object, "Content", kit::Filling());

    auto& scroller = object.AddComponent<Scroller>();
    scroller.viewport = viewport.rectTransform();
    if (shape.scrollbar) scroller.scrollbar = AddScrollbar(area, look);
    auto& list = object.AddComponent<SongList>();
    // The same cell size goes to the row template below; if the two differed, the rows' height
    // would not match the spacing of their places.
    list.cellSize = shape.cellSize;
    list.spacing = shape.spacing;
    list.cellPrefab = SongRowTemplate(shape.cellSize, look, icons);
    list.cellContainer = content.transform();
    object.AddComponent<SongListRelayout>().list = list;
    return list;
}

}  // namespace song_list_view
