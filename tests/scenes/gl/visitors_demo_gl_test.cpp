// The visitors' viewing room drawn in a real window (a virtual display, run by under_xvfb.sh) at
// 1280 × 720: wide shots at several moments, and close-ups of a walker, an idler and the
// dancers, left as PNGs to look at. The figures must be drawn: taking them out of the frame
// changes it in as many separate places as there are people in view.

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "progression/visitors/humanoid_controller.h"
#include "scenes/demo/visitors_demo_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::render::Image;

class VisitorsDemoGl : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display";
        engine::render::WindowOptions options;
        options.width = 1280;
        options.height = 720;
        options.vsync = false;
        auto opened = engine::render::Window::Open(options);
        ASSERT_TRUE(opened.ok()) << opened.error();
        window = std::move(opened).value();
        auto created = engine::render::SceneRenderer::Create();
        ASSERT_TRUE(created.ok()) << created.error();
        renderer = std::move(created).value();
        engine = std::make_unique<engine::Engine>();
        engine->screen().width = window->width();
        engine->screen().height = window->height();
        visitors_demo::BuildVisitorsDemoScene(*engine, 3);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        engine.reset();
        renderer.reset();
        window.reset();
    }

    Image Draw() {
        renderer->Draw(*engine, window->width(), window->height());
        return engine::render::CaptureFrame(window->width(), window->height());
    }
    void Save(const Image& image, const std::string& name) {
        ASSERT_TRUE(engine::render::WritePng((folder / (name + ".png")).string(), image).ok());
    }
    engine::Transform& Camera() { return engine->Find("Main Camera")->transform(); }
    void LookAt(engine::Vector3 from, engine::Vector3 at) {
        Camera().SetPosition(from);
        Camera().LookAt(at);
    }
    // The first walker whose animator plays a state named starting with `prefix`.
    HumanoidController* WalkerIn(std::string_view prefix) {
        for (HumanoidController* walker : engine->FindObjectsOfType<HumanoidController>()) {
            if (walker->anims &&
                walker->anims->GetCurrentAnimatorStateInfo(0).name.starts_with(prefix))
                return walker;
        }
        return nullptr;
    }
    void RunUntil(const std::function<bool()>& done, double limit) {
        const double end = engine->time().unscaledTime + limit;
        while (!done() && engine->time().unscaledTime < end)
            engine->Step();
    }

    engine::LogCapture quiet;  // the visitors' choice lines
    const std::filesystem::path folder = TIDEMARK_SCREEN_SHOTS;
    std::unique_ptr<engine::render::Window> window;
    std::unique_ptr<engine::render::SceneRenderer> renderer;
    std::unique_ptr<engine::Engine> engine;
};

// Pixels that differ between two frames, grouped into 8-connected blobs of at least `smallest`
// pixels; returns how many blobs there are.
int ChangedBlobs(const Image& a, const Image& b, int smallest) {
    const int w = a.width, h = a.height;
    std::vector<char> changed(static_cast<size_t>(w) * h, 0);
    for (size_t i = 0; i < changed.size(); ++i) {
        int diff = 0;
        for (int c = 0; c < 3; ++c)
            diff += std::abs(a.rgba[i * 4 + c] - b.rgba[i * 4 + c]);
        changed[i] = diff > 24 ? 1 : 0;
    }
    int blobs = 0;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (changed[static_cast<size_t>(start)] != 1) continue;
        int size = 0;
        stack.push_back(start);
        changed[static_cast<size_t>(start)] = 2;
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            ++size;
            const int x = p % w, y = p / w;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const size_t n = static_cast<size_t>(ny) * w + nx;
                    if (changed[n] != 1) continue;
                    changed[n] = 2;
                    stack.push_back(static_cast<int>(n));
                }
            }
        }
        blobs += size >= smallest ? 1 : 0;
    }
    return blobs;
}

TEST_F(VisitorsDemoGl, EveryFigureInViewIsDrawn) {
    for (double moment : {3.0, 10.0, 17.0}) {
        RunUntil([] { return false; }, moment - engine->time().unscaledTime);
        const Image crowd = Draw();
        Save(crowd, "visitors_wide_" + std::to_string(static_cast<int>(moment)) + "s");
        engine::GameObject* visitors = engine->Find("Visitors");
        ASSERT_NE(visitors, nullptr);
        visitors->SetActive(false);
        const Image empty = Draw();
        visitors->SetActive(true);
        // Twelve people; two standing in one another's line of sight still leave ten.
        EXPECT_GE(ChangedBlobs(crowd, empty, 150), 10) << "at " << moment << " s";
    }
}

TEST_F(VisitorsDemoGl, CloseUpsOfAWalkerAnIdlerAndTheDancers) {
    RunUntil([this] { return WalkerIn("Walk") != nullptr; }, 30);
    HumanoidController* walker = WalkerIn("Walk");
    ASSERT_NE(walker, nullptr) << "no one walked in 30 s";
    engine->RunFor(0.8);  // into its stride, past the turn and the blend from standing
    for (int frame = 0; frame < 4; ++frame) {
        const engine::Vector3 at = walker->transform().position();
        // From the side of the room's middle, never from inside a wall.
        engine::Vector3 side = walker->transform().right();
        if ((at + side).x * (at + side).x > at.x * at.x) side = -side;
        LookAt(at + side * 3.2f + engine::Vector3{0, 1.1f, 0}, at + engine::Vector3{0, 0.9f, 0});
        Save(Draw(), "visitors_walk_" + std::to_string(frame));
        engine->RunFor(0.18);
    }
    HumanoidController* idler = WalkerIn("Idle");
    ASSERT_NE(idler, nullptr);
    const engine::Vector3 at = idler->transform().position();
    LookAt(at + idler->transform().forward() * 2.6f + engine::Vector3{0.8f, 1.2f, 0},
           at + engine::Vector3{0, 1.0f, 0});
    Save(Draw(), "visitors_idle");
    for (int frame = 0; frame < 3; ++frame) {
        LookAt({0.4f, 1.7f, 8.6f}, {0, 1.0f, 12.5f});
        Save(Draw(), "visitors_dancers_" + std::to_string(frame));
        engine->RunFor(0.3);
    }
}

}  // namespace
