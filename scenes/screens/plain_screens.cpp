/*
 * Builds the tutorial, splash and loading scenes in the Tide look: a root screen canvas first,
 * then the backdrop, then labels and icons laid out by height from the centre of their parent. The
 * builders keep no state of their own; what moves or reacts afterwards is left to the components
 * they attach. In the tutorial that is a button press reaching Tutorial, in the splash a hidden
 * block handed to SplashSceneLogic.
 */
#include "scenes/screens/plain_screens.h"

#include "framework/ui/tutorial.h"
#include "gameplay/stage/rotate_animation.h"
#include "ownsongs/menumusic/loading_text.h"
#include "ownsongs/menumusic/splash_scene_logic.h"
#include "ownsongs/menumusic/title_update.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_kit.h"
#include "scenes/art/ui_sprites.h"
#include "scenes/menu/menu_music.h"
#include "scenes/screens/screen_parts.h"

namespace plain_screens {

using engine::GameObject;
using engine::Vector2;
using screen_look::ScreenLook;
namespace kit = engine::ui::kit;

namespace {

// Places a rect about its parent's centre, with positive `y` upwards. The parent matters: the same
// offset lands elsewhere on the screen, on the card and in the splash's last-song block.
kit::Placement At(float y, Vector2 size) {
    return kit::Centered({0.5f, 0.5f}, {0, y}, size);
}

}  // namespace

void BuildTutorialScene(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(scene.engine());
    GameObject& screen = screen_parts::AddScreen(scene, "TutorialScreen", 0, look);
    screen_parts::AddBackdrop(screen, look, icons);
    GameObject& card = kit::AddPanel(screen, "Card", At(0, {600, 560}), look.card).gameObject();
    auto& tutorial = screen.AddComponent<Tutorial>();
    kit::AddLabel(card, "Title", At(225, {540, 64}), "How to play", look.theme.title);
    kit::AddIcon(card, "Hand", At(110, {120, 120}), ui_sprites::HandSprite(128), look.accent);
    const char* steps[] = {"Drag to swing the paddle", "Bat every paint drop onto the canvas",
                           "Finish the song to reveal its painting"};
    for (int i = 0; i < 3; ++i) {
        // The rows step down by 48, to 10, -38 and -86; being 40 high, the lowest ends at -106,
        // clear of the button, whose top is at -166.
        kit::AddLabel(card, "Step" + std::to_string(i + 1), At(10 - 48.0f * i, {540, 40}), steps[i],
                      look.theme.body);
    }
    // `tutorial` is the press's owner as well as its target, so the captured reference is not used
    // after the component is gone.
    screen_parts::AddAction(card, "next", At(-200, {320, 68}), "Next", look.theme.primaryButton,
                            nullptr, tutorial, [&tutorial] { tutorial.NextStep(); })
        .isDefault = true;
}

void BuildSplashScene(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    GameObject& screen = screen_parts::AddScreen(scene, "SplashScreen", 0, look);
    screen_parts::AddBackdrop(screen, look, screen_parts::Icons(scene.engine()));
    kit::AddLabel(screen, "Title", At(20, {700, 100}), "Tidemark", look.theme.title.Sized(84));
    kit::AddLabel(screen, "Caption", At(-50, {700, 36}), "Paint the music",
                  look.theme.heading.WithColor(look.accent));
    // Two seconds in, the last song played comes up under the title with its music.
    GameObject& last = kit::AddRect(screen, "LastSong", At(-130, {700, 80}));
    kit::AddLabel(last, "Heading", At(20, {700, 30}), "Last played", look.theme.caption);
    engine::ui::Text& title =
        kit::AddLabel(last, "Title", At(-16, {700, 40}), "", look.theme.heading);
    // Sits on the title label's own object, and must exist before SetSongs is given its two
    // fields.
    auto& update = title.gameObject().AddComponent<TitleUpdate>();
    menu_music::SetSongs(scene, update.songsData, update.audioFileOf);
    // Hides the heading and the title with it. The logic goes on the screen and not on this block,
    // so switching the block off leaves the logic's own object active.
    last.SetActive(false);
    screen.AddComponent<SplashSceneLogic>().scene = last;
}

void BuildLoadingScene(engine::Scene& scene) {
    const ScreenLook look = screen_look::Tide();
    const screen_parts::ScreenIcons& icons = screen_parts::Icons(scene.engine());
    GameObject& screen = screen_parts::AddScreen(scene, "LoadingScreen", 0, look);
    screen_parts::AddBackdrop(screen, look, icons);
    kit::AddLabel(screen, "Title", At(60, {700, 100}), "Tidemark", look.theme.title.Sized(84));
    kit::AddLabel(screen, "Text", At(-30, {400, 50}), "Loading", look.theme.heading)
        .gameObject()
        .AddComponent<LoadingText>();
    kit::AddIcon(screen, "Spinner", At(-100, {56, 56}), icons.coin, look.accent)
        .gameObject()
        .AddComponent<RotateAnimation>()
        .rot = {0, 4};
}

}  // namespace plain_screens
