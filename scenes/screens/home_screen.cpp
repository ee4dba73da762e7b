#include "scenes/screens/home_screen.h"

#include "core/catalogue/song_repository.h"
#include "core/registry/bootstrap.h"
#include "core/store/save_time.h"
#include "framework/ui/custom_event_listener.h"
#include "framework/ui/home_ui.h"
#include "framework/ui/notice_line.h"
#include "framework/ui/scroller.h"
#include "framework/ui/song_info_ui.h"
#include "framework/ui/song_list.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/menu/menu_music.h"
#include "scenes/screens/gold_screens.h"
#include "scenes/screens/interface_templates.h"
#include "scenes/screens/own_song_screen.h"
#include "scenes/screens/screen_parts.h"
#include "scenes/screens/song_list_view.h"
#include "services/remote_config/change_color_from_remote_config.h"
#include "services/remote_config/remote_config_menager.h"

namespace home_screen {

using engine::GameObject;
using Kivomar::Framework::ISongRepository;
using Kivomar::HarborSDK::Bootstrap;
using screen_look::ScreenLook;
using screen_parts::ScreenIcons;
namespace kit = engine::ui::kit;
namespace ui = engine::ui;

namespace {

// The reference screen is 1280 × 720, or 720 × 1280 standing upright. The header and footer
// keep fixed heights; the list takes the height between them, one column 660 wide (rows and
// scrollbar), which fits the upright screen's width with a margin.
constexpr float kHeaderHeight = 150;
constexpr float kFooterHeight = 92;
constexpr float kListWidth = 660;
constexpr float kRowHeight = 96;
constexpr float kRowSpacing = 12;
constexpr float kCornerButton = 64;
constexpr float kEdge = 24;

void AddHeader(GameObject& view, HomeUI& home, const ScreenLook& look, const ScreenIcons& icons) {
    // 520 wide: clear of the corner buttons on an upright screen (720 - 2 × (24 + 64 + 12)).
    kit::AddLabel(view, "Title", kit::Centered({0.5f, 1}, {0, -64}, {520, 72}), "Tidemark",
                  look.theme.title);
    kit::AddLabel(view, "Subtitle", kit::Centered({0.5f, 1}, {0, -116}, {520, 30}),
                  "Pick a song and paint it", look.theme.caption);
    screen_parts::AddAction(
        view, "skin", kit::Pinned({0, 1}, {kEdge, -kEdge}, {kCornerButton, kCornerButton}), "",
        look.roundButton, icons.palette, home, [&home] { home.NextSkin(); });
    screen_parts::AddAction(
        view, "settings", kit::Pinned({1, 1}, {-kEdge, -kEdge}, {kCornerButton, kCornerButton}), "",
        look.roundButton, icons.gear, home, [&home] { home.UI_SettingClick(); });
}

// 380 wide: the gold button fits beside it in the footer of an upright screen.
SongInfoUI& AddSongInfo(GameObject& view, const ScreenLook& look) {
    ui::Image& pill =
        kit::AddPanel(view, "SongInfo", kit::Centered({0.5f, 0}, {0, kFooterHeight / 2}, {380, 48}),
                      {engine::Color{1, 1, 1, 0.08f}, look.theme.panel.shape});
    auto& info = pill.gameObject().AddComponent<SongInfoUI>();
    info.songNameText = kit::AddLabel(pill.gameObject(), "SongName", kit::Filling(6), "---",
                                      look.theme.body.WithColor(look.accent));
    return info;
}

// The song nearest the list's position is the one the footer names.
void ShowSelectionIn(SongList& list, HomeUI& home) {
    list.GetScroller().OnSelectionChanged(
        [list = engine::Ref<SongList>(list), home = engine::Ref<HomeUI>(home)](int index) {
            if (!list || !home || index < 0 || index >= list->DataCount()) return;
            home->showSongInfo(list->ItemsSource()[static_cast<size_t>(index)]);
        });
}

// The remote configuration's "menu_color" recolours the footer's song pill. The fetcher lives
// on the scene, not on the view: the gallery hides the view at once, and a hidden object's
// delayed calls are cancelled.
void AddRemoteColour(GameObject& view, HomeUI& home) {
    auto* remote = view.engine().FindObjectOfType<RemoteConfigMenager>(true);
    if (!home.songInfoUI) return;
    auto& change = home.songInfoUI->gameObject().AddComponent<ChangeColorFromRemoteConfig>();
    change.matchPanel = home.songInfoUI->gameObject().GetComponent<ui::Image>();
    if (remote != nullptr) remote->configUpdate = change;
}

// Over the popups (the coins popup comes at the same start) and under the settings; it takes
// no press.
NoticeLine& AddDayNotice(engine::Scene& scene, const ScreenLook& look) {
    constexpr int kDayNoticeSortingOrder = 50;
    GameObject& screen = screen_parts::AddScreen(scene, "DayNotice", kDayNoticeSortingOrder, look);
    ui::Image& pill =
        kit::AddPanel(screen, "Line", kit::Centered({0.5f, 1}, {0, -172}, {680, 52}),
                      {engine::Color{0.05f, 0.07f, 0.12f, 0.9f}, look.theme.panel.shape});
    auto& notice = pill.gameObject().AddComponent<NoticeLine>();
    notice.text = kit::AddLabel(pill.gameObject(), "Text", kit::Filling(8), "",
                                look.theme.body.WithColor(look.starLit));
    pill.gameObject().SetActive(false);
    return notice;
}

}  // namespace

void BuildHomeView(GameObject& view, const ScreenLook& look) {
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(view.engine());
    screen_parts::BindCanvasGroupAlpha(view.engine());
    screen_parts::MakeScreen(view, 0, look);
    screen_parts::AddBackdrop(view, look, icons);
    auto& home = view.AddComponent<HomeUI>();
    AddHeader(view, home, look, icons);
    SongList& list = song_list_view::AddSongList(
        view,
        kit::Stretched({0.5f, 0}, {0.5f, 1}, {kListWidth, -(kHeaderHeight + kFooterHeight)},
                       {0, (kFooterHeight - kHeaderHeight) / 2}),
        {.cellSize = kRowHeight, .spacing = kRowSpacing, .scrollbar = true}, look, icons);
    home.m_SongList = list;
    home.songInfoUI = AddSongInfo(view, look);
    ShowSelectionIn(list, home);

    auto& listener = view.AddComponent<CustomEventListener>();
    listener.homeUI = home;
    listener.noInternetAnimation = screen_parts::AddNoInternetNotice(
        view, kit::Centered({0.5f, 0}, {0, kFooterHeight + 60}, {560, 84}), look);
    listener.loadingScreen = screen_parts::AddLoadingOverlay(view, look, icons);
    AddRemoteColour(view, home);
}

void BuildHomeScene(engine::Scene& scene) {
    AddTimeKeeper(scene, BuildHomeParts(scene));
}

HomeParts BuildHomeParts(engine::Scene& scene) {
    scene.CreateGameObject("RemoteConfig").AddComponent<RemoteConfigMenager>();
    interface_templates::AddSkinnedView(scene, interface_templates::kHomeView, BuildHomeView);
    own_song_screen::AddOwnSongs(scene, screen_look::Tide());
    menu_music::AddMenuMusic(scene);
    GoldManager& gold = gold_screens::AddEconomy(scene);
    return {gold, AddDayNotice(scene, screen_look::Tide())};
}

void AddTimeKeeper(engine::Scene& scene, const HomeParts& parts) {
    SaveTime& clock = gold_screens::AddTimeKeeper(scene, parts.gold);
    clock.songStarsReset = [notice = engine::Ref<NoticeLine>(parts.dayNotice)] {
        // The catalogue's songs keep their stars in memory; the lists show them.
        if (auto* catalogue = Bootstrap::GetService<ISongRepository>())
            (void)catalogue->FetchSongs();
        if (notice) notice->Show(kStarsResetLine);
    };
}

}  // namespace home_screen
