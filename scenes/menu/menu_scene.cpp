#include "scenes/menu/menu_scene.h"

#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/graphics/texture2d.h"
#include "progression/gallery/gallery.h"
#include "progression/gallery/gallery_installer.h"
#include "progression/visitors/gallery_visitors.h"
#include "progression/visitors/visitor_paths.h"
#include "scenes/menu/menu_scene_parts.h"
#include "scenes/scene_names.h"
#include "scenes/screens/home_screen.h"
#include "services/ads/ad_manager.h"
#include "services/ads/game_ads_controller.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <thread>

namespace menu_scene {
namespace {

// A painting on the wall is a few hundred pixels wide on screen at most.
constexpr int kThumbnailWidth = 256;

// Box-filtered down by a whole factor, so the walls do not shimmer.
std::shared_ptr<engine::Texture2D> Shrink(const engine::Texture2D& source) {
    const int factor = std::max(1, source.width() / kThumbnailWidth);
    const int width = source.width() / factor, height = source.height() / factor;
    auto small = std::make_shared<engine::Texture2D>(width, height);
    const auto& pixels = source.GetPixels32();
    const auto at = [](int x, int y, int rowWidth) {
        return static_cast<size_t>(y) * static_cast<size_t>(rowWidth) + static_cast<size_t>(x);
    };
    std::vector<engine::Color32> out(at(0, height, width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const auto& p = pixels[at(x * factor + dx, y * factor + dy, source.width())];
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b, sum[3] += p.a;
                }
            }
            const int n = factor * factor;
            out[at(x, y, width)] = {
                static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)};
        }
    }
    small->SetPixels32(out);
    small->Apply();
    small->name = source.name;
    return small;
}

// A thumbnail's size without its pixels, where nothing is drawn.
std::shared_ptr<engine::Texture2D> Blank(int fullWidth, int fullHeight) {
    const int factor = std::max(1, fullWidth / kThumbnailWidth);
    return std::make_shared<engine::Texture2D>(fullWidth / factor, fullHeight / factor,
                                               engine::Color32{200, 200, 200, 255});
}

std::shared_ptr<engine::Sprite> ThumbnailSprite(const std::string& name,
                                                const std::shared_ptr<engine::Texture2D>& small) {
    small->name = name;
    auto sprite = engine::Sprite::Create(small, static_cast<float>(small->width()));
    sprite->name = name;
    return sprite;
}

// One small picture per painting for the process: every visit of the menu shows the same ones.
// The first visit decodes them on a few worker threads (a texture is plain memory until the
// renderer uploads it on the main thread), and keeps only the small copies: the walls never
// need the full pictures. A few at a time: each full picture is held twice while it shrinks
// (the decoder's pixels and the texture's), so all at once once took 100 MB for a moment.
std::vector<std::shared_ptr<engine::Sprite>> Thumbnails(const ContentLibrary& library) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
    std::vector<std::string> names;
    for (const auto& painting : library.paintings.sprites) {
        if (!made.contains(painting->name)) names.push_back(painting->name);
    }
    std::vector<std::shared_ptr<engine::Texture2D>> small(names.size());
    std::atomic<size_t> next{0};
    const auto decodeSome = [&] {
        for (size_t i; (i = next++) < names.size();) {
            const auto file = library.folder / "paintings" / (names[i] + ".png");
            if (library.picturesShown) {
                auto full = engine::Texture2D::LoadFromFile(file.string());
                if (full) small[i] = Shrink(*full.value());
            } else if (auto size = ReadPngSize(file)) {
                small[i] = Blank(size.value().first, size.value().second);
            }
        }
    };
    constexpr size_t kDecoders = 4;
    std::vector<std::thread> decoders;
    for (size_t i = 0; i < std::min(kDecoders, names.size()); ++i)
        decoders.emplace_back(decodeSome);
    for (std::thread& decoder : decoders)
        decoder.join();
    for (size_t i = 0; i < names.size(); ++i) {
        // A picture that cannot be read stays a plain grey canvas (its run shows the cover).
        if (!small[i])
            small[i] = std::make_shared<engine::Texture2D>(kThumbnailWidth, kThumbnailWidth * 2 / 3,
                                                           engine::Color32{200, 200, 200, 255});
        made.emplace(names[i], ThumbnailSprite(names[i], small[i]));
    }
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const auto& painting : library.paintings.sprites)
        sprites.push_back(made.at(painting->name));
    return sprites;
}

// A dancing group in the lobby, beside the first painting's empty opposite wall and a metre off
// the camera's line, so the walk starts facing them and never passes through them.
constexpr engine::Vector3 kDanceFloor{1.9f, 0, 4.5f};
constexpr int kDancers = 4;
constexpr float kDanceRadius = 0.75f;

// People walking the galleries' waypoints and dancing in the lobby, the same ones at every visit.
void AddVisitors(MenuBuild& build) {
    constexpr uint64_t kVisitorsSeed = 13;
    std::vector<PlainWaypoint> network;
    for (const VisitorWaypoint& waypoint : build.parts.waypoints) {
        PlainWaypoint& plain = network.emplace_back(PlainWaypoint{waypoint.waypoint, {}});
        for (const VisitorPath& path : waypoint.paths)
            plain.paths.push_back({path.path, path.endWaypoint});
    }
    AttachHumanoidPaths(*build.parts.humanoidPathManager, network, kVisitorsSeed);
    GalleryVisitorsOptions options;
    options.dancers = DancerRing(kDanceFloor, kDancers, kDanceRadius);
    AddGalleryVisitors(build.scene, build.parts.humanoidPathManager->transform(), kVisitorsSeed,
                       options);
}

}  // namespace

float PaintingZ(size_t index) {
    return kLaneStartZ + Gallery::kPaintingStep * static_cast<float>(index);
}

// Halfway between the gallery's last painting and the next gallery's first.
float EntranceZ(size_t gallery) {
    return PaintingZ((gallery + 1) * kPaintingsPerGallery) - Gallery::kPaintingStep / 2;
}

PaintingsData GalleryPaintings(const ContentLibrary& library) {
    const std::vector<std::shared_ptr<engine::Sprite>> pictures = Thumbnails(library);
    auto data = LoadPaintingsData(library.folder / "data" / "paintings.json", pictures);
    if (data) return std::move(data).value();
    // The table was read once already to make the collection; without its rules every painting
    // waits in the unlocked list (the first two open by the selector).
    PaintingsData fallback;
    fallback.paintings = pictures;
    for (const auto& picture : pictures)
        fallback.paintingInfos.push_back({picture});
    return fallback;
}

MenuSceneParts BuildMenuScene(engine::Scene& scene, const ContentLibrary& library) {
    MenuBuild build{scene, {}};
    build.paintingsFolder = library.folder / "paintings";
    const PaintingsData data = GalleryPaintings(library);
    const size_t galleries = std::max<size_t>(
        1, (data.paintingInfos.size() + kPaintingsPerGallery - 1) / kPaintingsPerGallery);
    // First, so its bindings are made before any other component of the scene wakes.
    scene.CreateGameObject("GalleryInstaller").AddComponent<GalleryInstaller>();
    const home_screen::HomeParts home = home_screen::BuildHomeParts(scene);
    BuildCorridor(build, galleries);
    BuildCamera(build);
    BuildOverlay(build, data);
    BuildPaintings(build, data);
    BuildTutorialHints(build);
    BuildArtStrip(build);
    BuildEntrances(build, galleries);
    BuildVisitorPaths(build, galleries);
    AddVisitors(build);
    BuildDecorations(build);
    home_screen::AddTimeKeeper(scene, home);
    // The gallery's watch buttons ask this one for their videos.
    engine::GameObject& ads = scene.CreateGameObject("Ads");
    ads.AddComponent<GameAdsController>();
    ads.AddComponent<AdManager>();
    return build.parts;
}

void RegisterMenuScene(engine::SceneManager& scenes, std::shared_ptr<ContentLibrary> library) {
    scenes.Register(
        scene_names::kHome.name, scene_names::kHome.buildIndex,
        [library = std::move(library)](engine::Scene& scene) { BuildMenuScene(scene, *library); });
}

}  // namespace menu_scene
