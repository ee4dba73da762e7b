// The screen flow's figures with the built-in assets, for a returning player (the tutorial
// done): launch to the home screen, a song's tap to its touch hint ready, and the home screen's
// frame time while its list scrolls. Without a window by default; with --window in a window (on
// a virtual display under Xvfb), every frame drawn.
// Run: build/release/bench/flow_bench [--window]

#include "app/flow/flow_driver.h"
#include "app/flow/screen_controls.h"
#include "app/game/assets_directory.h"
#include "app/game/game_launch.h"
#include "app/game/game_start.h"
#include "app/window/frame_stats.h"
#include "core/registry/bootstrap.h"
#include "core/statemachine/cstate_machine.h"
#include "framework/states/state_home.h"
#include "framework/ui/scroller.h"
#include "gameplay/drops/rhytmization_manager.h"
#include "gameplay/hud/tut_manager.h"
#include "gameplay/run/game_state_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/render/camera_framing.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/window.h"
#include "platform/ui/event_system.h"
#include "scenes/screens/screen_parts.h"
#include "tests/common/temporary_directory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;
using Kivomar::Framework::CStateMachine;
using Kivomar::Framework::StateHome;

const Clock::time_point kLaunch = Clock::now();

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One frame on the real clock, drawn and shown in the window. Unlike a headless run's virtual
// clock, which waits for the worker before each frame, the frames go on while the song's audio
// decodes behind its touch hint, as a player's do.
class Frames {
  public:
    Frames(engine::Engine& engine, engine::render::Window* window,
           engine::render::SceneRenderer* renderer)
        : engine_(engine), window_(window), renderer_(renderer) {}

    void Next() {
        if (window_ != nullptr) {
            window_->PollEvents(engine_);
            engine::render::ApplyCameraFraming(engine_);
        }
        const double now = MillisecondsSince(kLaunch) / 1000;
        engine_.Step(last_ < 0 ? 1.0 / 60 : now - last_);
        last_ = now;
        if (window_ == nullptr) return;
        // As the window shell does: the start-up's empty frames are not shown.
        if (renderer_->Draw(engine_, window_->width(), window_->height())) shown_ = true;
        if (shown_) window_->SwapBuffers();
    }
    void For(double seconds) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end)
            Next();
    }
    // Frames until `done`; false when it did not come within `limit` frames.
    bool Until(const std::function<bool()>& done, int limit = 100000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Next();
        }
        return done();
    }

  private:
    engine::Engine& engine_;
    engine::render::Window* window_;
    engine::render::SceneRenderer* renderer_;
    double last_ = -1;
    bool shown_ = false;
};

bool HomeShown() {
    auto* machine = Kivomar::HarborSDK::Bootstrap::GetService<CStateMachine>();
    auto* home = machine ? dynamic_cast<StateHome*>(machine->CurrentState()) : nullptr;
    return home != nullptr && home->LoadedScene() != nullptr;
}

bool HintReady(engine::Engine& engine) {
    auto* hint = engine.FindObjectOfType<TutManager>();
    auto* run = engine.FindObjectOfType<Kivomar::Framework::GameStateManager>();
    if (hint == nullptr || run == nullptr || !hint->tutCanvas) return false;
    const bool loading = run->loadingCanvas && run->loadingCanvas->activeInHierarchy();
    return hint->adShowed && hint->tutCanvas->activeInHierarchy() && !loading &&
           RhytmizationManager::kivoRhythmInitialized;
}

bool Tap(engine::Engine& engine, Frames& frames, const char* name) {
    const auto controls = VisibleControls(engine);
    const ScreenControl* control = FindControl(controls, name);
    if (control == nullptr) return false;
    engine.input().Push({engine::InputEvent::Type::PointerDown, 0, control->tapPoint});
    frames.Next();
    engine.input().Push({engine::InputEvent::Type::PointerUp, 0, control->tapPoint});
    frames.Next();
    return true;
}

// The list scrolled by the wheel, down and back, a notch every frame.
tidemark::FrameStats ScrollHome(engine::Engine& engine, Frames& frames, int count) {
    engine::GameObject* list = engine.Find("SongList");
    auto& events = engine.GetSubsystem<engine::ui::EventSystem>();
    const engine::Vector2 middle{static_cast<float>(engine.screen().width) / 2,
                                 static_cast<float>(engine.screen().height) / 2};
    tidemark::FrameStats stats;
    auto* scroller = engine.FindObjectOfType<Kivomar::Framework::Scroller>();
    float furthest = 0;
    for (int i = 0; i < count; ++i) {
        if (scroller != nullptr) furthest = std::max(furthest, scroller->Position());
        if (list != nullptr) events.PostScroll(middle, {0, (i / 60) % 2 == 0 ? -1.0f : 1.0f});
        const auto start = Clock::now();
        frames.Next();
        stats.Add(MillisecondsSince(start) / 1000);
    }
    std::printf("  the list scrolled %.1f rows at most\n", furthest);
    return stats;
}

int Measure(engine::render::Window* window, engine::render::SceneRenderer* renderer,
            const std::shared_ptr<ContentLibrary>& library, Clock::time_point launch,
            screen_parts::ScreenIcons icons) {
    engine::Engine engine;
    screen_parts::KeepIcons(engine, std::move(icons));
    if (window != nullptr) {
        engine.screen().width = window->width();
        engine.screen().height = window->height();
    }
    Frames frames(engine, window, renderer);
    StartGame(engine, library, {});
    std::printf("  assets read: %.0f ms\n", MillisecondsSince(launch));
    if (!frames.Until(HomeShown)) {
        std::fprintf(stderr, "flow_bench: the home screen did not come\n");
        return 1;
    }
    std::printf("  home screen loaded: %.0f ms\n", MillisecondsSince(launch));
    frames.Next();  // the first frame with the home screen's objects, drawn
    std::printf("launch to the home screen%s: %.0f ms\n", window ? " drawn" : "",
                MillisecondsSince(launch));
    frames.For(0.5);  // the list's first layout and the video's availability notice

    const auto tap = Clock::now();
    const bool tapped = Tap(engine, frames, "Orbix");
    frames.Until([&] { return engine.FindObjectOfType<TutManager>() != nullptr; });
    std::printf("  game scene loaded: %.0f ms\n", MillisecondsSince(tap));
    if (!tapped || !frames.Until([&] { return HintReady(engine); })) {
        std::fprintf(stderr, "flow_bench: the touch hint did not come\n");
        return 1;
    }
    std::printf("song tap to the touch hint ready: %.0f ms\n", MillisecondsSince(tap));

    if (!Tap(engine, frames, "home") || !frames.Until(HomeShown)) {
        std::fprintf(stderr, "flow_bench: the home button did not lead home\n");
        return 1;
    }
    frames.For(0.5);
    std::printf("home screen, list scrolling: %s\n",
                ScrollHome(engine, frames, 600).Summary().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool inWindow = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    engine::LogCapture quiet;
    engine::TemporaryDirectory data;
    if (!engine::Preferences::Open(data.Path())) return 1;
    engine::Preferences::SetInt("TutComplete", 1);
    // The window shell draws the screens' icons while its window opens.
    auto icons = std::async(std::launch::async, screen_parts::DrawIcons);
    std::unique_ptr<engine::render::Window> window;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    if (inWindow) {
        auto opened = engine::render::Window::Open({});
        if (!opened) {
            std::fprintf(stderr, "flow_bench: %s\n", opened.error().c_str());
            return 1;
        }
        window = std::move(opened).value();
        std::printf("  window open: %.0f ms\n", MillisecondsSince(kLaunch));
        auto created = engine::render::SceneRenderer::Create();
        if (!created) return 1;
        renderer = std::move(created).value();
        std::printf("  renderer made: %.0f ms\n", MillisecondsSince(kLaunch));
    }
    std::ostringstream err;
    auto launch = PrepareLaunch(FindAssetsDirectory(), "", false,
                                Kivomar::HarborSDK::VideoAdsMode::reward, err);
    if (!std::holds_alternative<GameLaunch>(launch)) {
        std::fprintf(stderr, "flow_bench: %s", err.str().c_str());
        return 1;
    }
    const int code = Measure(window.get(), renderer.get(), std::get<GameLaunch>(launch).library,
                             kLaunch, icons.get());
    engine::Preferences::Close();
    return code;
}
