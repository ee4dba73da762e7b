#include "scenes/paddle_skins.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/skin_preview.h"

#include <string>
#include <utility>
#include <vector>

namespace paddle_skins {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;
using skin_preview::Part;

// The bar every look is built around: the hit volume's width (0.7) and the old plain paddle's
// thickness and depth, so a skin changes the look and never the play.
constexpr Vector3 kBar{0.7f, 0.12f, 0.35f};

std::vector<Part> ClassicParts() {
    return {{PrimitiveType::Cube, {0, 0, 0}, kBar, {0.93f, 0.93f, 0.96f, 1}},
            {PrimitiveType::Cube, {0, 0.065f, 0}, {0.6f, 0.01f, 0.25f}, {0.78f, 0.8f, 0.86f, 1}}};
}

std::vector<Part> EmberParts() {
    const Color cap{0.45f, 0.06f, 0.05f, 1};
    return {{PrimitiveType::Cube, {0, 0, 0}, kBar, {0.9f, 0.27f, 0.1f, 1}},
            {PrimitiveType::Cube, {0, 0.065f, 0}, {0.56f, 0.02f, 0.1f}, {1, 0.84f, 0.2f, 1}},
            {PrimitiveType::Cube, {-0.33f, 0, 0}, {0.08f, 0.16f, 0.38f}, cap},
            {PrimitiveType::Cube, {0.33f, 0, 0}, {0.08f, 0.16f, 0.38f}, cap}};
}

std::vector<Part> ReefParts() {
    const Color coral{1, 0.45f, 0.52f, 1};
    return {
        {PrimitiveType::Cube, {0, 0, 0}, kBar, {0.1f, 0.66f, 0.66f, 1}},
        {PrimitiveType::Cube, {0, -0.05f, 0.01f}, {0.7f, 0.03f, 0.36f}, {0.93f, 0.82f, 0.56f, 1}},
        {PrimitiveType::Sphere, {-0.2f, 0.08f, 0}, Vector3{0.12f}, coral},
        {PrimitiveType::Sphere, {0, 0.09f, 0}, Vector3{0.14f}, coral},
        {PrimitiveType::Sphere, {0.2f, 0.08f, 0}, Vector3{0.12f}, coral}};
}

std::vector<Part> GildedParts() {
    const Color rim{0.12f, 0.14f, 0.3f, 1};
    return {{PrimitiveType::Cube, {0, 0, 0}, {0.7f, 0.14f, 0.35f}, {0.95f, 0.74f, 0.2f, 1}},
            {PrimitiveType::Cube, {-0.32f, 0, 0}, {0.06f, 0.16f, 0.37f}, rim},
            {PrimitiveType::Cube, {0.32f, 0, 0}, {0.06f, 0.16f, 0.37f}, rim},
            {PrimitiveType::Sphere, {0, 0.08f, 0}, Vector3{0.13f}, {0.92f, 0.97f, 1, 1}}};
}

std::vector<Part> MidnightParts() {
    const Color glow{0.3f, 0.95f, 1, 1};
    return {{PrimitiveType::Cube, {0, 0, 0}, kBar, {0.2f, 0.15f, 0.42f, 1}},
            {PrimitiveType::Cube, {0, 0.03f, -0.18f}, {0.7f, 0.025f, 0.02f}, glow},
            {PrimitiveType::Cube, {0, 0.065f, 0}, {0.5f, 0.01f, 0.04f}, glow},
            {PrimitiveType::Sphere, {-0.35f, 0, 0}, Vector3{0.1f}, glow},
            {PrimitiveType::Sphere, {0.35f, 0, 0}, Vector3{0.1f}, glow}};
}

std::vector<Part> PrismParts() {
    const Color bands[] = {{0.93f, 0.25f, 0.3f, 1},
                           {1, 0.62f, 0.15f, 1},
                           {0.98f, 0.9f, 0.25f, 1},
                           {0.3f, 0.8f, 0.4f, 1},
                           {0.25f, 0.55f, 0.95f, 1}};
    std::vector<Part> parts;
    parts.reserve(5);
    constexpr float kBand = 0.7f / 5;
    for (int i = 0; i < 5; ++i) {
        parts.push_back({PrimitiveType::Cube,
                         {-0.35f + kBand * (static_cast<float>(i) + 0.5f), 0, 0},
                         {kBand, kBar.y, kBar.z},
                         bands[i]});
    }
    return parts;
}

engine::Prefab LookOf(const std::string& name, std::vector<Part> parts) {
    return {name + "Skin", [parts = std::move(parts)](engine::GameObject& root) {
                for (const Part& part : parts) {
                    engine::GameObject& piece = root.CreateChild("Part");
                    piece.transform().SetLocalPosition(part.position);
                    piece.transform().SetLocalScale(part.scale);
                    piece.AddComponent<engine::MeshFilter>().mesh = part.mesh;
                    piece.AddComponent<engine::MeshRenderer>().material().SetColor(part.color);
                }
            }};
}

SkinInfo Skin(const std::string& name, SkinCategory category, int value, int income,
              std::vector<Part> parts) {
    SkinInfo skin;
    skin.skinName = name;
    skin.shopItem = {name, skin_preview::Draw(name, parts)};
    skin.inGamePrefab = LookOf(name, std::move(parts));
    skin.skinCategory = category;
    skin.value = value;
    skin.income = income;
    return skin;
}

// A song played to its end pays the skin's income (a part of it for a part of the song), so a
// few whole songs buy the next skin: 300 gold is two songs with Classic, 2000 about ten with
// Reef. The daily skins pay between the gold ones they sit beside.
std::shared_ptr<const SkinsData> Make() {
    using enum SkinCategory;
    auto data = std::make_shared<SkinsData>();
    data->skins = {Skin("Classic", Gold, 0, 150, ClassicParts()),
                   Skin("Ember", Gold, 300, 180, EmberParts()),
                   Skin("Reef", Gold, 800, 220, ReefParts()),
                   Skin("Gilded", Gold, 2000, 300, GildedParts()),
                   Skin("Midnight", Daily, 3, 200, MidnightParts()),
                   Skin("Prism", Daily, 7, 260, PrismParts())};
    return data;
}

}  // namespace

std::shared_ptr<const SkinsData> Skins() {
    static const std::shared_ptr<const SkinsData> skins = Make();
    return skins;
}

}  // namespace paddle_skins
