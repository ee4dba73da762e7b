#pragma once
// Fills a gallery with people: walking visitors on the path network under `pathManager` (a
// HumanoidPathManager's transform, see visitor_paths.h) and groups of dancers at given spots.
// Each figure's look, heights and choices come from `seed`, so a gallery looks the same every
// time it is built.

#include "platform/engine/math.h"
#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

#include <cstdint>
#include <vector>

struct DancerSpot {
    engine::Vector3 position;  // on the floor
    float yaw = 0;             // degrees the dancer faces, from +z
};

struct GalleryVisitorsOptions {
    // Walkers; -1 leaves a third of the waypoints free (there must be fewer walkers than
    // waypoints, or no one could move).
    int walkers = -1;
    std::vector<DancerSpot> dancers;  // one dancing group
};

struct GalleryVisitors {
    std::vector<engine::GameObject*> walkers;
    std::vector<engine::GameObject*> dancers;
};

// `count` dancers on a circle of `radius` around `centre`, each facing its middle.
std::vector<DancerSpot> DancerRing(engine::Vector3 centre, int count, float radius);

GalleryVisitors AddGalleryVisitors(engine::Scene& scene, engine::Transform& pathManager,
                                   uint64_t seed, const GalleryVisitorsOptions& options = {});
