/*
 * Populates a scene with walking visitors and, if spots are given, one group of dancers, and
 * returns pointers to the figures. AddGalleryVisitors checks the path network, then builds the
 * walkers before the dancers inside one engine Build call. A single random stream runs through
 * them all: each figure draws its look and then the seed of its own behaviour, so an extra draw or
 * a changed order alters the figures that come after. DancerRing is a separate helper that works
 * out spots for the options.
 */
#include "progression/visitors/gallery_visitors.h"

#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "progression/visitors/dancing_humanoid.h"
#include "progression/visitors/dancing_humans_controller.h"
#include "progression/visitors/humanoid_controller.h"
#include "progression/visitors/humanoid_figure.h"
#include "progression/visitors/humanoid_motions.h"
#include "progression/visitors/humanoid_path_manager.h"
#include "progression/visitors/idle_facing.h"
#include "progression/visitors/stride_sync.h"
#include "progression/visitors/turn_smoother.h"

#include <cassert>
#include <cmath>
#include <string>

namespace {

using engine::GameObject;

// Long enough for a stop or a start to read as a step, short against the shortest idle (1 s).
constexpr float kWalkerCrossFade = 0.3f;
// A change of dance is a change of rhythm: it can take a beat.
constexpr float kDancerCrossFade = 0.5f;

// The animators run on real time like the visitors' own logic, so a frozen time scale never
// leaves a figure stuck mid-step.
engine::anim::Animator& AddAnimator(
    GameObject& figure, std::shared_ptr<const engine::anim::AnimatorController> controller,
    float crossFade) {
    auto& animator = figure.AddComponent<engine::anim::Animator>();
    animator.updateMode = engine::anim::AnimatorUpdateMode::UnscaledTime;
    animator.crossFade = crossFade;
    animator.SetController(std::move(controller));
    return animator;
}

GameObject& AddWalker(GameObject& crowd, HumanoidPathManager& manager, int index,
                      engine::Random& random) {
    GameObject& figure = crowd.CreateChild("Visitor " + std::to_string(index + 1));
    BuildHumanoidFigure(figure, RandomFigureLook(random));
    // Standing on the floor of the network; SetupHumanoid keeps this height.
    const float floor = manager.gameObject().childCount() > 0
                            ? manager.gameObject().child(0).transform().position().y
                            : manager.transform().position().y;
    figure.transform().SetPosition({0, floor, 0});
    auto& animator = AddAnimator(figure, humanoid_motions::VisitorController(), kWalkerCrossFade);
    auto& walker = figure.AddComponent<HumanoidController>(random.NextUInt());
    walker.humanoidPathManager = manager;
    walker.anims = animator;
    figure.AddComponent<StrideSync>().animator = animator;
    figure.AddComponent<IdleFacing>().walker = walker;
    figure.AddComponent<TurnSmoother>();  // after IdleFacing: it eases the turn that one asks
    return figure;
}

GameObject& AddDancer(GameObject& group, const DancerSpot& spot, int index,
                      engine::Random& random) {
    GameObject& figure = group.CreateChild("Dancer " + std::to_string(index + 1));
    BuildHumanoidFigure(figure, RandomFigureLook(random));
    figure.transform().SetPosition(spot.position);
    figure.transform().SetEulerAngles({0, spot.yaw, 0});
    auto& dancer = figure.AddComponent<DancingHumanoid>(random.NextUInt());
    // The group's dance names and this controller both come from humanoid_motions, and a name can
    // only be played if the controller has a state called that, so the two must change together.
    dancer.anim = AddAnimator(figure, humanoid_motions::DancerController(), kDancerCrossFade);
    return figure;
}

}  // namespace

// Angles run from +z towards +x in equal steps, starting half a step in: four dancers stand at 45,
// 135, 225 and 315 degrees. A count of zero or less gives an empty ring.
std::vector<DancerSpot> DancerRing(engine::Vector3 centre, int count, float radius) {
    std::vector<DancerSpot> ring;
    for (int i = 0; i < count; ++i) {
        const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const engine::Vector3 at =
            centre + engine::Vector3{std::sin(angle), 0, std::cos(angle)} * radius;
        // Half a turn from the outward direction faces the centre: the dancer at 45 degrees gets
        // yaw 225. The yaw is not wrapped, so the one at 315 gets 495.
        ring.push_back({at, angle * 57.29578f + 180});
    }
    return ring;
}

GalleryVisitors AddGalleryVisitors(engine::Scene& scene, engine::Transform& pathManager,
                                   uint64_t seed, const GalleryVisitorsOptions& options) {
    auto* manager = pathManager.gameObject().GetComponent<HumanoidPathManager>();
    assert(manager != nullptr && "AddGalleryVisitors needs the HumanoidPathManager's transform");
    const int waypoints = static_cast<int>(pathManager.childCount());
    // Any negative option picks the default. The division rounds down, so 10 waypoints give 6
    // walkers and a single waypoint gives none, which keeps the default within the limit asserted
    // next.
    const int walkers = options.walkers >= 0 ? options.walkers : waypoints * 2 / 3;
    assert((walkers == 0 || walkers < waypoints) && "a gallery needs more waypoints than walkers");

    GalleryVisitors added;
    engine::Random random(seed);
    scene.engine().Build([&] {
        GameObject& crowd = scene.CreateGameObject("Visitors");
        for (int i = 0; i < walkers; ++i)
            added.walkers.push_back(&AddWalker(crowd, *manager, i, random));
        // Leaves only the lambda: the walkers already added are still returned, and no empty group
        // is created.
        if (options.dancers.empty()) return;
        GameObject& group = crowd.CreateChild("Dancers");
        group.AddComponent<DancingHumansController>().allDances = humanoid_motions::DanceNames();
        for (size_t i = 0; i < options.dancers.size(); ++i) {
            // Pushed in the order of the spots, so the returned dancer i stands at
            // options.dancers[i].
            added.dancers.push_back(
                &AddDancer(group, options.dancers[i], static_cast<int>(i), random));
        }
    });
    return added;
}
