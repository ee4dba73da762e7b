/*
 * Brings up an engine with the services the screens look up, and gives tests a pointer and a way
 * to find controls. The constructor clears the static state, sets the window size, registers the
 * scenes and last builds the bootstrap objects; a frame must run between building them and asking
 * for their services. Load then puts screens over these objects, and UnloadScreens takes the
 * screens away again. The pointer calls queue one event and step the engine, so its effect can be
 * checked straight after. VisibleControls and ControlsNamed pick targets, and CentreOf turns a
 * target into the point to click.
 */
#include "tests/scenes/screen_scene_fixture.h"

#include "core/catalogue/song_performance.h"
#include "core/catalogue/song_repository.h"
#include "core/catalogue/user_data.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "core/statemachine/intent_keys.h"
#include "core/store/custom_user_data.h"
#include "framework/ui/custom_event_listener.h"
#include "gameplay/run/run_state_reset.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/sdk_services.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "scenes/scene_names.h"
#include "scenes/screens/interface_templates.h"
#include "scenes/screens/result_screen.h"
#include "scenes/screens/screen_scenes.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace screen_test {

namespace {

using namespace Kivomar::Framework;
using Kivomar::HarborSDK::Bootstrap;

// The state the result screen reads its run from.
class ShownResult : public CState {};

// The stream is not checked: an unreadable file gives an empty string here, not an error.
std::string BuiltInCatalogue() {
    std::ifstream in(std::string(TIDEMARK_SOURCE_ASSETS) + "/data/catalogue.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Compares whole strings byte by byte, so "Shop" equals "shop" but not "shops". The bytes go in as
// unsigned char because std::tolower is undefined for negative values.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The object's own name is tried first, then each text under it. A text must match as a whole:
// "Song 4" does not find a row that says "Song 40".
bool Shows(const engine::ui::Selectable& control, const std::string& name) {
    if (SameIgnoringCase(control.gameObject().name(), name)) return true;
    for (const engine::ui::Text* text :
         control.gameObject().GetComponentsInChildren<engine::ui::Text>()) {
        // A disabled text is not drawn, so it must not make its control match.
        if (text->enabled() && SameIgnoringCase(text->text, name)) return true;
    }
    return false;
}

}  // namespace

ScreenSceneTest::ScreenSceneTest(bool withSkinManager) {
    // Statics outlive a test within the process. They are cleared here as well as in the
    // destructor, so what ran before under another fixture does not leak in.
    ResetRunStaticState();
    CustomUserData::ResetStaticState();
    Singleton<CustomEventListener>::ResetStaticState();
    CustomUserData::AddPlayTimes();  // past the tutorial: no song starts by itself
    engine.screen().width = 1280;
    engine.screen().height = 720;
    RegisterScreenScenes(engine.scenes(), engine.resources());
    BuildBootstrap(withSkinManager);
}

// The body runs before the members are destroyed, so the engine and the test preferences still
// exist while the statics are reset.
ScreenSceneTest::~ScreenSceneTest() {
    // The home scene's remote-config fetch and the dependency check run on workers: they end
    // here, not while the process's statics are destroyed.
    engine::sdk::CloseServices();
    ResetRunStaticState();
    CustomUserData::ResetStaticState();
    Singleton<CustomEventListener>::ResetStaticState();
}

// Separate from the constructor because ASSERT_TRUE needs a function that returns void. If the
// catalogue cannot be fetched, the rest is skipped and gtest does not run the test's body.
void ScreenSceneTest::BuildBootstrap(bool withSkinManager) {
    engine.Build([&] {
        engine::GameObject& root = engine.CreateGameObject("Bootstrap");
        auto& registry = root.AddComponent<Bootstrap>();
        registry.registeredServices = {Kivomar::HarborSDK::RegisterService<UserData>()};
        root.CreateChild("SongRepository").AddComponent<SongRepository>().songListJson =
            BuiltInCatalogue();
        // Without the manager `skins` stays null, which the template load further down checks for.
        if (withSkinManager) {
            skins = &root.CreateChild("SkinManager").AddComponent<SkinManager>();
            interface_templates::DeclareInterfaceTemplates(*skins);
            registry.registeredServices.push_back(
                Kivomar::HarborSDK::SceneService<SkinManager>(true));
        }
        root.CreateChild("StateMachine").AddComponent<CStateMachine>();
    });
    engine.RunFrames(1);  // the registry starts its services
    // What the initialisation state does.
    if (skins != nullptr) skins->LoadTemplate("pack01");
    auto* catalogue = Bootstrap::GetService<ISongRepository>();
    // Comes before GetById, which looks the shown song up among the fetched ones.
    ASSERT_TRUE(catalogue->FetchSongs().ok());
    Bootstrap::GetService<IUserData>()->SetCurrentSong(catalogue->GetById(kShownSongId));
    auto* machine = Bootstrap::GetService<CStateMachine>();
    machine->AddState<ShownResult>();
    auto intent = std::make_shared<StateIntentData>();
    SongPerformance perf;
    perf.Stars = kShownStars;
    perf.Score = kShownScore;
    // The intent shares ownership of a copy, since `perf` ends with this function.
    intent->putData(IntentKeys::SONG_PERF, std::make_shared<SongPerformance>(perf));
    machine->ChangeState<ShownResult>(intent);
}

void ScreenSceneTest::SetScreen(int width, int height) {
    engine.screen().width = width;
    engine.screen().height = height;
}

void ScreenSceneTest::Load(const std::string& name, int frames) {
    engine.scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive);
    engine.RunFrames(frames);
    if (name == scene_names::kResult.name) engine.RunFor(result_screen::kShownAfter);
}

void ScreenSceneTest::UnloadScreens() {
    // The names are gathered first: unloading while walking the scenes by index could shift the
    // ones not yet visited.
    std::vector<std::string> loaded;
    for (size_t i = 0; i < engine.scenes().sceneCount(); ++i)
        loaded.push_back(engine.scenes().GetSceneAt(i).name());
    for (const std::string& name : loaded)
        engine.scenes().UnloadSceneAsync(name);
    engine.RunFrames(1);
}

void ScreenSceneTest::Press(engine::Vector2 at) {
    engine.input().Push({engine::InputEvent::Type::PointerDown, 0, at});
    engine.Step();
}

void ScreenSceneTest::MoveTo(engine::Vector2 at) {
    engine.input().Push({engine::InputEvent::Type::PointerMove, 0, at});
    engine.Step();
}

void ScreenSceneTest::Release(engine::Vector2 at) {
    engine.input().Push({engine::InputEvent::Type::PointerUp, 0, at});
    engine.Step();
}

// Takes two frames, one for the press and one for the release; a test that counts frames has to
// count both.
void ScreenSceneTest::Click(engine::Vector2 at) {
    Press(at);
    Release(at);
}

// Goes to the event system directly and not through the input queue the pointer calls use.
void ScreenSceneTest::Wheel(engine::Vector2 at, float steps) {
    engine.GetSubsystem<engine::ui::EventSystem>().PostScroll(at, {0, steps});
    engine.Step();
}

engine::Vector2 CentreOf(engine::GameObject& object) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&object.transform());
    EXPECT_NE(rect, nullptr) << object.name() << " has no rect";
    if (rect == nullptr) return {0, 0};
    // Corners 0 and 2 are diagonal opposites, so their mean is the middle: (100, 40) and (300,
    // 100) give (200, 70).
    const auto corners = rect->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Any alpha above zero counts as visible, so a control still fading in is listed. Position is not
// looked at: one that is covered or outside the window is listed too.
std::vector<engine::ui::Selectable*> VisibleControls(engine::Engine& engine) {
    std::vector<engine::ui::Selectable*> shown;
    for (engine::ui::Selectable* control : engine.FindObjectsOfType<engine::ui::Selectable>()) {
        const engine::ui::GroupState group = engine::ui::GroupStateOf(control->gameObject());
        if (control->enabled() && control->IsInteractable() && group.alpha > 0 &&
            group.blocksRaycasts)
            shown.push_back(control);
    }
    return shown;
}

// Empty when nothing matches, so a caller that takes front() relies on the control being on
// screen.
std::vector<engine::ui::Selectable*> ControlsNamed(engine::Engine& engine,
                                                   const std::string& name) {
    std::vector<engine::ui::Selectable*> named;
    for (engine::ui::Selectable* control : VisibleControls(engine)) {
        if (Shows(*control, name)) named.push_back(control);
    }
    return named;
}

}  // namespace screen_test
