/*
 * Registers one scene on a local engine and runs it for the requested virtual time. The
 * conductor's coroutine creates the drops; each drop starts its own fall, and the end of that
 * tween leads through Land() to a second one, whose end destroys the drop. Conductor and drops
 * write through the same Journal, so the output is one sequence of time-stamped lines.
 */
#include "app/demo/headless_demo.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween_manager.h"

#include <cstdio>
#include <string>

namespace tidemark {
namespace {

using engine::Component;
using engine::Routine;

// Writes "[  1.234 s] text" lines: the clock is the scene's scaled time.
class Journal : public Component {
  public:
    // Keeps a reference, so the stream must outlive the component; here it belongs to
    // RunHeadlessDemo's caller and outlasts the local engine.
    explicit Journal(std::ostream& out) : out_(out) {}
    void Write(const std::string& text) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%7.3f s] ", time().time);
        out_ << stamp << text << '\n';
    }

  private:
    std::ostream& out_;
};

// A drop that spins while a tween carries it down to the table.
class FallingDrop : public Component {
  public:
    engine::Ref<Journal> journal;
    void Start() override {
        auto& tweens = engine().GetSubsystem<engine::tween::TweenManager>();
        // Only the height changes: a drop created at (1.5, 2, 0) lands at (1.5, 0, 0), and Land()
        // prints that x.
        engine::Vector3 landing = transform().position();
        landing.y = 0;
        tweens.Move(transform(), landing, 0.5f)
            .SetEase(engine::Ease::InQuad)
            .SetOwner(*this)
            .OnComplete([this] { Land(); });
    }
    void Update() override { transform().Rotate({0, 360.0f * time().deltaTime, 0}); }

  private:
    void Land() {
        char text[64];
        std::snprintf(text, sizeof text, " landed at x = %.2f", transform().position().x);
        journal->Write(gameObject().name() + text);
        // The drop is destroyed from the punch's completion, not on landing, so the scale effect
        // still has a transform to work on.
        engine()
            .GetSubsystem<engine::tween::TweenManager>()
            .PunchScale(transform(), {0.3f, 0.3f, 0.3f}, 0.2f)
            .SetOwner(*this)
            .OnComplete([this] { engine().Destroy(gameObject()); });
    }
};

// Launches drops on a beat, pauses time once to show that scaled routines stand still.
class Conductor : public Component {
  public:
    engine::Ref<Journal> journal;
    int launched = 0;

    void Start() override {
        StartCoroutine(LaunchDrops());
        // Falls due at about the third launch, since the launches come 0.5 s apart: 0.5, 1.0, 1.5.
        Invoke("freeze", 1.5f, [this] { Freeze(); });
    }

  private:
    Routine LaunchDrops() {
        for (int i = 0; i < 6; ++i) {
            co_await engine::WaitForSeconds{0.5f};
            Launch();
        }
        journal->Write("all drops launched");
    }

    void Launch() {
        engine::GameObject& drop = engine().CreateGameObject("drop " + std::to_string(++launched));
        drop.transform().SetPosition({engine::Random::Range(-3.0f, 3.0f), 2.0f, 0});
        // Has to be set before the fall ends, because Land() writes through it.
        drop.AddComponent<FallingDrop>().journal = journal;
        journal->Write("launched " + drop.name());
    }

    void Freeze() {
        journal->Write("time scale 0 for one real second");
        engine().SetTimeScale(0);
        StartCoroutine(Thaw());
    }

    Routine Thaw() {
        // The wait runs on real time: with the time scale at 0, a scaled wait would never end and
        // the scene would stay frozen.
        co_await engine::WaitForSecondsRealtime{1.0f};
        engine().SetTimeScale(1);
        journal->Write("time scale back to 1");
    }
};

}  // namespace

int RunHeadlessDemo(double seconds, std::ostream& out) {
    engine::Engine engine;
    // A fixed seed gives the drops the same x positions on every run.
    engine::Random::InitState(7);
    engine.scenes().Register("demo", 0, [&out](engine::Scene& scene) {
        // The journal is created first because the conductor needs a reference to it.
        Journal& journal = scene.CreateGameObject("journal").AddComponent<Journal>(out);
        scene.CreateGameObject("conductor").AddComponent<Conductor>().journal = journal;
    });
    engine.scenes().LoadSceneAsync("demo");
    engine.RunFor(seconds);
    // When the run covers the whole freeze, scaled time ends about one second behind virtual time.
    out << "demo ran " << engine.time().frameCount << " frames: " << engine.time().unscaledTime
        << " s of virtual time, " << engine.time().time << " s of scaled time\n";
    return 0;
}

}  // namespace tidemark
