#include "app/window/window_run.h"

#include "app/exit_codes.h"
#include "app/window/frame_stats.h"
#include "app/window/screenshot_schedule.h"
#include "platform/engine/log.h"
#include "platform/render/camera_framing.h"
#include "platform/render/frame_pacer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>

namespace tidemark {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kUnpacedStartUp = 1.0;  // seconds; the home screen is up in a third of one

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A failed write is reported on `err` and returned as false, so the loop can carry on and only the
// exit code shows it.
bool Save(const engine::render::Image& image, const std::string& path, std::ostream& err) {
    engine::Result<std::string> written = engine::render::WritePng(path, image);
    if (!written) {
        err << "tidemark: " << written.error() << '\n';
        return false;
    }
    engine::Log("window: screenshot " + path);
    return true;
}

// One window, one engine, one scene: the objects below die in reverse order, so the scene goes
// before the renderer, and GL objects before their context.
class WindowRun {
  public:
    WindowRun(const WindowRunOptions& options, ScreenshotSchedule schedule, std::ostream& err,
              AfterFirstFrame afterFirstFrame)
        : options_(options),
          schedule_(std::move(schedule)),
          err_(err),
          afterFirstFrame_(std::move(afterFirstFrame)) {}

    std::optional<int> Run(const SceneSetup& setup) {
        engine::render::WindowOptions windowOptions;
        windowOptions.width = options_.width;
        windowOptions.height = options_.height;
        windowOptions.forwardKeys = options_.debugKeys;
        windowOptions.vsync = options_.vsync;
        auto window = engine::render::Window::Open(windowOptions);
        if (!window) {
            err_ << "tidemark: cannot open the window (" << window.error() << ")\n";
            return std::nullopt;
        }
        window_ = std::move(window).value();
        if (options_.fullscreen) window_->ToggleFullscreen();
        auto renderer = engine::render::SceneRenderer::Create();
        if (!renderer) {
            err_ << "tidemark: cannot draw in this window (" << renderer.error() << ")\n";
            return std::nullopt;
        }
        renderer_ = std::move(renderer).value();

        engine_ = std::make_unique<engine::Engine>();
        engine_->screen().width = window_->width();
        engine_->screen().height = window_->height();
        if (!setup(*engine_, *window_)) return exit_code::kRunFailed;
        // Drawing is the frame's render phase: end-of-frame routines then see the frame drawn.
        engine_->AddHook(engine::FramePhase::Render, [this] {
            if (renderer_->Draw(*engine_, window_->width(), window_->height()))
                drawnAnything_ = true;
        });
        const int code = Loop();
        engine::Log("window: " + stats_.Summary());
        return code;
    }

  private:
    int Loop() {
        engine::render::FramePacer pacer;
        const Clock::time_point start = Clock::now();
        double previous = 0;
        bool ok = true;
        for (;;) {
            const double frameStart = SecondsSince(start);
            // Stamped on the engine's clock, at the moment this frame reaches.
            window_->PollEvents(*engine_, engine_->time().unscaledTime + (frameStart - previous));
            if (window_->closeRequested() || engine_->quitRequested()) break;
            engine::render::ApplyCameraFraming(*engine_);
            engine_->Step(frameStart - previous);
            previous = frameStart;
            // Esc leaves unless the game took it (a run's pause).
            if (engine_->input().GetKeyDown(engine::KeyCode::Escape)) break;
            stats_.Add(SecondsSince(start) - frameStart);

            const double runTime = engine_->time().unscaledTime;
            for (const ScreenshotMoment& moment : schedule_.TakeDue(runTime)) {
                const auto path = std::filesystem::path(options_.screenshotDir) / moment.name;
                ok = Save(Capture(), path.string(), err_) && ok;
            }
            if (options_.seconds > 0 && runTime >= options_.seconds) break;
            // Until a frame shows something the window stays as it opened, black like the
            // clear colour: the start-up's empty frames go by unshown and unpaced (for a
            // moment only: a scene that draws nothing must not spin the processor).
            if (!drawnAnything_ && SecondsSince(start) < kUnpacedStartUp) continue;
            window_->SwapBuffers();
            if (!shown_) {
                shown_ = true;
                engine::Log("window: the first frame is on screen");
                if (afterFirstFrame_) std::exchange(afterFirstFrame_, {})(*engine_);
            }
            engine::render::SleepFor(pacer.WaitBefore(
                SecondsSince(start), options_.frameCap.value_or(engine_->time().targetFrameRate)));
        }
        // Components get their OnApplicationQuit (a last save) however the run ended.
        engine_->Quit();
        if (!schedule_.empty()) {
            err_ << "tidemark: the run ended at " << engine_->time().unscaledTime
                 << " s, before every --screenshot-at moment\n";
            ok = false;
        }
        if (!options_.screenshotFile.empty()) {
            // The last frame was swapped away or not finished: draw it again to read it.
            renderer_->Draw(*engine_, window_->width(), window_->height());
            ok = Save(Capture(), options_.screenshotFile, err_) && ok;
        }
        return ok ? exit_code::kSuccess : exit_code::kRunFailed;
    }

    engine::render::Image Capture() const {
        return engine::render::CaptureFrame(window_->width(), window_->height());
    }

    // Held by reference, as is `err_`, so both must outlive this object. RunWindow uses it as a
    // temporary within a single statement, which guarantees that.
    const WindowRunOptions& options_;
    ScreenshotSchedule schedule_;
    std::ostream& err_;
    std::unique_ptr<engine::render::Window> window_;
    std::unique_ptr<engine::render::SceneRenderer> renderer_;
    std::unique_ptr<engine::Engine> engine_;
    FrameStats stats_;
    AfterFirstFrame afterFirstFrame_;
    bool drawnAnything_ = false;
    bool shown_ = false;
};

}  // namespace

std::optional<int> RunWindow(const WindowRunOptions& options, const SceneSetup& setup,
                             std::ostream& err, AfterFirstFrame afterFirstFrame) {
    engine::Result<ScreenshotSchedule> schedule = ScreenshotSchedule::Parse(options.screenshotAt);
    if (!schedule) {
        err << "tidemark: " << schedule.error() << '\n';
        return exit_code::kBadInput;
    }
    if (!options.screenshotAt.empty()) {
        std::error_code error;
        // A directory that already exists leaves `error` clear, so only a real failure ends the
        // run here, before a window appears.
        std::filesystem::create_directories(options.screenshotDir, error);
        if (error) {
            err << "tidemark: cannot make the screenshot directory " << options.screenshotDir
                << " (" << error.message() << ")\n";
            return exit_code::kBadInput;
        }
    }
    return WindowRun(options, std::move(schedule).value(), err, std::move(afterFirstFrame))
        .Run(setup);
}

}  // namespace tidemark
