/*
 * Builds the overlay for the player's own songs: one canvas with a list card and an import cover,
 * both created hidden. The code here only lays out controls and wires components by setting their
 * fields. The scanner is handed the row prefab, the list's content and its measures; each row
 * passes presses to its own SongImporterTestButton, and the cover's texts and bar go to an
 * ImportOverlayView. The canvas's child order matters: scanner first, list panel second, import
 * cover after them.
 */
#include "scenes/screens/own_song_screen.h"

#include "framework/ui/go_back_tomenu.h"
#include "ownsongs/import/chart_difficulty_picker.h"
#include "ownsongs/import/example_local_song_listener.h"
#include "ownsongs/import/find_loading_screan.h"
#include "ownsongs/import/get_drives.h"
#include "ownsongs/import/import_overlay_view.h"
#include "ownsongs/import/load_songs_on_device.h"
#include "ownsongs/import/local_songs_listener.h"
#include "ownsongs/import/own_song_drops.h"
#include "ownsongs/import/own_song_list_scroll.h"
#include "ownsongs/import/setup_song_local_panels.h"
#include "ownsongs/import/song_importer.h"
#include "ownsongs/import/song_importer_test_button.h"
#include "ownsongs/menumusic/circle_visualisation.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/screens/screen_parts.h"

namespace own_song_screen {

using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// Over the home screen (0) and its loading cover, under the settings card (60) and videos.
constexpr int kSortingOrder = 30;
// A card 600 × 600 about the centre: it fits the upright 720 × 1280 screen with a margin.
// Offsets below are from its centre.
constexpr Vector2 kCard{600, 600};
constexpr float kListWidth = 540;
constexpr float kListHeight = 290;
// Upper edge of the list. From 170 down 290 it ends at -120, just over the difficulty line, whose
// box begins at -136 + 13 = -123; a taller list would run into it.
constexpr float kListTop = 170;
constexpr float kRowHeight = 56;
// From one row's top to the next: 56 + 8 = 64. The 290 high viewport shows four whole rows (256)
// and 34 units of a fifth.
constexpr float kRowPitch = kRowHeight + 8;
// The import card: a heading, the file's name, the bar, what is being done, cancel.
constexpr Vector2 kImportCard{560, 300};
constexpr Vector2 kBar{460, 18};

// Centred across the parent, with `y` measured up from the parent's centre to the control's
// centre, not to its edge.
kit::Placement At(float y, Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {0, y}, size);
}

// Under the list: the chart the runs are made with, and a button for each.
void AddDifficultyChoice(GameObject& card, const ScreenLook& look) {
    // One picker on the card serves the three buttons; each handler keeps its own copy of the
    // difficulty and a reference to the picker.
    auto& picker = card.AddComponent<ChartDifficultyPicker>();
    picker.shown =
        kit::AddLabel(card, "Difficulty", At(-136, {540, 26}), "", look.theme.caption.Sized(18));
    // Centres at -176, 0 and 176 with buttons 160 wide leave gaps of 16 and reach from -256 to
    // 256, inside the card's 300 on either side.
    constexpr float kPitch = 176;
    float x = -kPitch;
    for (ownsongs::ChartDifficulty difficulty :
         {ownsongs::ChartDifficulty::Easy, ownsongs::ChartDifficulty::Normal,
          ownsongs::ChartDifficulty::Hard}) {
        const std::string name(ownsongs::ChartDifficultyName(difficulty));
        screen_parts::AddAction(card, name, kit::Centered({0.5f, 0.5f}, {x, -172}, {160, 40}), name,
                                look.theme.secondaryButton, nullptr, picker,
                                [&picker, difficulty] { picker.Choose(difficulty); });
        x += kPitch;
    }
}

// The circle beside the title that pulses on the onsets of the song being listened to.
void AddListeningDemo(GameObject& card, const ScreenLook& look) {
    ui::Image& circle =
        kit::AddIcon(card, "ListeningCircle", kit::Centered({0.5f, 0.5f}, {-230, 252}, {44, 44}),
                     screen_parts::Icons(card.engine()).ring, look.accent);
    // The circle is given the visualisation's rest scale at once, so it does not stand at full
    // size before the first pulse.
    constexpr float kRest = CircleVisualisation::kRestScale;
    circle.transform().SetLocalScale({kRest, kRest, kRest});
    auto& demo = card.AddComponent<ExampleLocalSongListener>();
    demo.visualisation = circle.gameObject().AddComponent<CircleVisualisation>();
}

// One song: its name on a row-wide button, anchored at the top of the list's content.
engine::Prefab SongRow(const ScreenLook& look) {
    return {"SongRow", [look](GameObject& row) {
                kit::Place(row, kit::Pinned({0.5f, 1}, {0, 0}, {kListWidth, kRowHeight}));
                auto& entry = row.AddComponent<SongImporterTestButton>();
                // The home list's row colours, light text on a deep face.
                const kit::ButtonStyle style{{look.row, look.theme.panel.shape}, look.theme.body};
                // The button's own caption stays empty; the name goes into a separate label, whose
                // box can be kept clear of the controls at both ends.
                ui::Button& button = kit::AddButton(row, "Row", kit::Filling(), "", style);
                button.onClick.Subscribe(entry, [&entry] { entry.OnClick(); });
                kit::AddIcon(button.gameObject(), "Play", kit::Pinned({0, 0.5f}, {14, 0}, {30, 30}),
                             screen_parts::Icons(row.engine()).playBadge, look.accent);
                // Clear of the play icon on both sides, so the name stays centred.
                entry.txt = kit::AddLabel(button.gameObject(), "Name",
                                          kit::Stretched({0, 0}, {1, 1}, {-200, 0}, {0, 0}), "",
                                          look.theme.body);
                // Hear the song before choosing it: the card's circle pulses on its onsets.
                kit::ButtonStyle listenStyle = look.theme.secondaryButton;
                listenStyle.label = listenStyle.label.Sized(16);
                // 84 wide and 8 from the right edge, it takes 92 units, within the 100 that the
                // name's -200 leaves on each side (540 - 200 = 340 for the name). It is a sibling
                // of the row-wide button, with a handler of its own.
                ui::Button& listen =
                    kit::AddButton(row, "Listen", kit::Pinned({1, 0.5f}, {-8, 0}, {84, 40}),
                                   "Listen", listenStyle);
                // The demo sits on the card, which the row prefab does not know, so it is looked
                // up at each press; if none is found the press does nothing. The path is read at
                // the press too, as this builder does not set it.
                listen.onClick.Subscribe(entry, [&entry] {
                    if (auto* demo = entry.engine().FindObjectOfType<ExampleLocalSongListener>())
                        demo->Import(entry.path);
                });
            }};
}

ui::RectTransform& AddList(GameObject& card, SetupSongLocalPanels& scanner,
                           const ScreenLook& look) {
    // Placement goes by the centre, so the upper edge at 170 becomes 170 - 290 / 2 = 25. The mask
    // cuts off the rows that reach beyond this box.
    GameObject& viewport =
        kit::AddRect(card, "Viewport", At(kListTop - kListHeight / 2, {kListWidth, kListHeight}));
    viewport.AddComponent<ui::RectMask2D>();
    GameObject& content =
        kit::AddRect(viewport, "Content", kit::Stretched({0, 1}, {1, 1}, {0, 0}, {0, 0}));
    // The cast to a reference throws if the transform is not a RectTransform, so the content must
    // be made by a kit call that gives it one.
    auto& contentRect = dynamic_cast<ui::RectTransform&>(content.transform());
    // With the pivot and both anchors at the top, a change of height moves only the lower edge,
    // and the first row stays at the top of the viewport.
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeWithCurrentAnchors(ui::Axis::Vertical, 0);
    auto& scroll = viewport.AddComponent<OwnSongListScroll>();
    scroll.content = contentRect;
    // The scroll step and the scanner's rowPitch below must be the same number, or a step would no
    // longer equal one row.
    scroll.step = kRowPitch;
    scanner.songListParent = content;
    scanner.songListButton = SongRow(look);
    scanner.rowPitch = kRowPitch;
    scanner.viewportHeight = kListHeight;
    return contentRect;
}

// Child 1 of the listener: the card with the list.
GameObject& AddListPanel(GameObject& listener, SetupSongLocalPanels& scanner,
                         LocalSongsListener& songs, const ScreenLook& look) {
    ui::Image& dim = kit::AddImage(listener, "OwnSongList", kit::Filling(), look.dim);
    // The dim fills the screen and takes the presses that miss the card, keeping them from the
    // home screen underneath.
    dim.raycastTarget = true;
    GameObject& panel = dim.gameObject();
    GameObject& card = kit::AddPanel(panel, "Card", At(0, kCard), look.card).gameObject();
    kit::AddLabel(card, "Title", At(252, {520, 56}), "Your songs", look.theme.title.Sized(40));
    AddListeningDemo(card, look);
    scanner.statusText =
        kit::AddLabel(card, "Status", At(204, {540, 30}), "", look.theme.caption.Sized(18));
    AddList(card, scanner, look);
    AddDifficultyChoice(card, look);
    // Fits the gap between the difficulty buttons, which end at -192, and Back, which starts at
    // -232: this box runs from -199 to -229.
    songs.message = kit::AddLabel(card, "Message", At(-214, {540, 30}), "",
                                  look.theme.caption.Sized(18).WithColor(look.advert));
    // It is given the panel, not the whole canvas, so the scanner and the components on the canvas
    // are not under the object it hides.
    auto& back = card.AddComponent<GoBackTomenu>();
    back.scrollList = panel;
    screen_parts::AddAction(card, "back", At(-258, {300, 52}), "Back", look.theme.primaryButton,
                            nullptr, back, [&back] { back.HideScrollList(); })
        .isCancel = true;
    // The card is a child of the dim, so this one switch hides both.
    panel.SetActive(false);
    return panel;
}

GameObject& AddImportOverlay(GameObject& screen, const ScreenLook& look) {
    ui::Image& cover =
        kit::AddImage(screen, "ImportOverlay", kit::Filling(), look.dim.WithAlpha(0.92f));
    cover.raycastTarget = true;
    GameObject& overlay = cover.gameObject();
    overlay.AddComponent<LoadingCanvas>();
    auto& view = overlay.AddComponent<ImportOverlayView>();
    GameObject& card = kit::AddPanel(overlay, "Card", At(0, kImportCard), look.card).gameObject();
    kit::AddLabel(card, "Heading", At(106, {500, 44}), "Importing your song", look.theme.heading);
    view.fileName = kit::AddLabel(card, "FileName", At(58, {500, 34}), "",
                                  look.theme.body.WithColor(look.accent));
    kit::AddImage(card, "BarTrack", At(8, kBar), engine::Color{1, 1, 1, 0.14f});
    // Same place and size as the faint track, and added after it. The fill amount shows the
    // progress, so the bar's rectangle never changes; it starts at 0, with only the track to be
    // seen.
    ui::Image& bar = kit::AddImage(card, "Bar", At(8, kBar), look.accent);
    bar.type = ui::ImageType::Filled;
    bar.fillMethod = ui::FillMethod::Horizontal;
    bar.SetFillAmount(0);
    view.bar = bar;
    view.phase = kit::AddLabel(card, "Phase", At(-34, {500, 30}), "", look.theme.caption.Sized(18));
    screen_parts::AddAction(card, "cancel", At(-100, {240, 52}), "Cancel",
                            look.theme.secondaryButton, nullptr, view, [&view] { view.Cancel(); })
        .isCancel = true;
    overlay.SetActive(false);
    return overlay;
}

}  // namespace

// The scanner must be created before the list panel, since their child numbers depend on it; a
// further child of the canvas belongs after them, as the import cover does. The list panel also
// needs both the scanner and the songs listener, whose fields it fills.
void AddOwnSongs(engine::Scene& scene, const ScreenLook& look) {
    GameObject& screen = screen_parts::AddScreen(scene, "OwnSongs", kSortingOrder, look);
    screen.AddComponent<SongImporter>();
    auto& songs = screen.AddComponent<LocalSongsListener>();
    // Child 0 carries the scanner; child 1 is the list panel.
    GameObject& scannerObject = kit::AddRect(screen, "Scanner", kit::Filling());
    auto& scanner = scannerObject.AddComponent<SetupSongLocalPanels>();
    AddListPanel(screen, scanner, songs, look);
    screen.AddComponent<OwnSongDrops>().panels = scanner;
    screen.AddComponent<FindLoadingScrean>().loadingScrean = AddImportOverlay(screen, look);
    // The folders searched, in the log; the songs found there published before the list opens.
    screen.AddComponent<GetDrives>();
    screen.AddComponent<LoadSongsOnDevice>();
}

}  // namespace own_song_screen
