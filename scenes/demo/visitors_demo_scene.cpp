#include "scenes/demo/visitors_demo_scene.h"

#include "platform/engine/transform.h"
#include "progression/visitors/gallery_visitors.h"
#include "progression/visitors/visitor_paths.h"

#include <cassert>
#include <cmath>
#include <string>
#include <vector>

namespace visitors_demo {
namespace {

// An easy gallery pace; the walk variants make it 0.9-1.6 m/s.
constexpr float kPace = 1.1f;
// Paths bow this far to one side, so a walk reads as a stroll rather than a rail.
constexpr float kBend = 0.5f;

// Five stops in front of the paintings on each wall, one near the camera, two at the back.
std::vector<WaypointSpec> Stops() {
    std::vector<WaypointSpec> stops;
    for (int i = 0; i < 5; ++i) {
        const float z = 3.5f + 5.0f * static_cast<float>(i);
        // In front of a painting, turned to it.
        stops.push_back({"L" + std::to_string(i + 1), {-3.7f, 0, z}, engine::Vector3{-1, 0, 0}});
        stops.push_back({"R" + std::to_string(i + 1), {3.7f, 0, z}, engine::Vector3{1, 0, 0}});
    }
    stops.push_back({"Front", {0, 0, 5.5f}});
    stops.push_back({"Back", {0, 0, 20.5f}});
    stops.push_back({"End", {0.8f, 0, 25.5f}});
    return stops;
}

const WaypointSpec& Named(const std::vector<WaypointSpec>& stops, const std::string& name) {
    for (const WaypointSpec& stop : stops) {
        if (stop.name == name) return stop;
    }
    assert(false && "a walk between stops that are not there");
    return stops.front();
}

// Along each wall, across at the front and the back (the dancers hold the middle).
std::vector<PathSpec> Walks(const std::vector<WaypointSpec>& stops) {
    const char* links[][2] = {{"L1", "L2"},    {"L2", "L3"},    {"L3", "L4"},    {"L4", "L5"},
                              {"R1", "R2"},    {"R2", "R3"},    {"R3", "R4"},    {"R4", "R5"},
                              {"L1", "Front"}, {"R1", "Front"}, {"L2", "Front"}, {"R2", "Front"},
                              {"L4", "Back"},  {"R4", "Back"},  {"L5", "End"},   {"R5", "End"},
                              {"Back", "End"}, {"L3", "Back"},  {"R3", "Back"}};
    std::vector<PathSpec> walks;
    for (const auto& [a, b] : links) {
        walks.push_back(WalkBetween(Named(stops, a), Named(stops, b), kBend, kPace));
        walks.push_back(WalkBetween(Named(stops, b), Named(stops, a), kBend, kPace));
    }
    return walks;
}

}  // namespace

void BuildVisitorsDemoScene(engine::Engine& engine, uint64_t seed) {
    BuildHall(engine);
    engine::GameObject& gallery = engine.CreateGameObject("Gallery");
    const std::vector<WaypointSpec> stops = Stops();
    engine::GameObject& network = BuildHumanoidPaths(gallery, stops, Walks(stops), seed);
    GalleryVisitorsOptions options;
    options.walkers = kWalkers;
    options.dancers = DancerRing({0, 0, 12.5f}, kDancers, 1.2f);
    AddGalleryVisitors(gallery.scene(), network.transform(), seed, options);
}

}  // namespace visitors_demo
