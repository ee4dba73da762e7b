// The sandbox's 3D half: camera, light, table, the six shapes, painting and cover, trail and
// particles.

#include "app/window/sandbox_scene.h"

#include "platform/engine/transform.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/trail_renderer.h"

#include <cmath>
#include <memory>

namespace tidemark::sandbox {
namespace {

using namespace engine;

std::shared_ptr<Texture2D> Checker(Color32 a, Color32 b) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y) {
        // Integer division makes squares of 8 pixels, and the parity of their summed indices picks
        // the colour: (7, 0) sums to 0 and takes a, (8, 0) sums to 1 and takes b, (8, 8) sums to 2
        // and takes a again.
        for (int x = 0; x < 64; ++x)
            texture->SetPixel32(x, y, ((x / 8 + y / 8) % 2 == 0) ? a : b);
    }
    texture->Apply();
    return texture;
}

// Warm horizon bands over a blue sea: something that reads as a picture once revealed.
std::shared_ptr<Texture2D> Painting() {
    auto texture = std::make_shared<Texture2D>(256, 160);
    for (int y = 0; y < 160; ++y) {
        for (int x = 0; x < 256; ++x) {
            const float t = y / 159.0f;
            const float wave = 0.04f * std::sin(x * 0.08f + y * 0.05f);
            const Color sea{0.05f, 0.3f + wave, 0.55f + wave, 1};
            // Stretches the part of t above the horizon to 0..1, so the blend starts at orange
            // just over the sea and ends at purple in row 159. Row 72 (t about 0.453) is the first
            // sky row; below it the factor is negative, but the sea colour is used instead.
            const Color sky = Lerp(Color{0.98f, 0.55f, 0.2f, 1}, Color{0.55f, 0.25f, 0.6f, 1},
                                   (t - 0.45f) / 0.55f);
            texture->SetPixel(x, y, t < 0.45f ? sea : sky);
        }
    }
    texture->Apply();
    return texture;
}

// Wears holes into the cover on a beat so the painting shows through, uploading only then.
class CoverScratcher : public Component {
  public:
    // Also handed to the cover's sprite. It must be set before the first scratch, which
    // dereferences it without a test.
    std::shared_ptr<Texture2D> cover;
    void Start() override { ScheduleScratch(); }

  private:
    // The callback books its own successor once the scratch is done, so a single call from Start
    // keeps the holes coming at intervals of about a quarter second.
    void ScheduleScratch() {
        Invoke("scratch", 0.25f, [this] {
            Scratch();
            ScheduleScratch();
        });
    }
    void Scratch() {
        const int cx = random_.NextRange(0, cover->width()),
                  cy = random_.NextRange(0, cover->height());
        for (int y = cy - 18; y <= cy + 18; ++y) {
            for (int x = cx - 18; x <= cx + 18; ++x) {
                // Compares squared distances to cut a disc out of the square: an offset of (12,
                // 13) gives 313, within 324, and is cleared, while (13, 13) gives 338 and stays.
                // Alpha 0 is what lets the painting show through.
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 18 * 18) {
                    cover->SetPixel32(x, y, {0, 0, 0, 0});
                }
            }
        }
        cover->Apply();
    }
    Random random_{7};
};

// Spins the shapes, flies the trail's head in a loop and switches the fountain on and off.
class SandboxMotion : public Component {
  public:
    // Update dereferences these three refs without a test, so they must be set before the first
    // frame and their objects must live as long as this component.
    Ref<Transform> shapes;
    Ref<Transform> comet;
    Ref<ParticleSystem> fountain;
    void Update() override {
        const float t = static_cast<float>(time().time);
        for (size_t i = 0; i < shapes->childCount(); ++i) {
            // The angle comes from the clock rather than from adding up steps, so the frame rate
            // does not change the pose. Each child is 30 degrees ahead of the one before: at 3 s,
            // child 2 stands at 3 * 40 + 2 * 30 = 180.
            shapes->GetChild(i).SetLocalEulerAngles({20, t * 40 + i * 30.0f, 0});
        }
        // Sideways and depth motion share the rate t * 2, so one loop takes about 3.14 s; height
        // runs at twice that rate and bobs twice per loop, between 2.2 and 3.0.
        comet->SetPosition(
            {std::cos(t * 2) * 3.5f, 2.6f + std::sin(t * 4) * 0.4f, 1 + std::sin(t * 2) * 1.5f});
        // On in even seconds and off in odd ones: 2.7 truncates to 2 and emits, 3.1 to 3 and does
        // not.
        fountain->emissionEnabled = static_cast<int>(t) % 2 == 0;
    }
};

void AddShape(GameObject& parent, PrimitiveType type, Vector3 position, Color color,
              std::shared_ptr<Texture2D> texture = nullptr) {
    GameObject& shape = parent.CreateChild("Shape");
    shape.transform().SetLocalPosition(position);
    shape.AddComponent<MeshFilter>().mesh = type;
    // A material of its own for each shape, so that setting one colour leaves the others alone.
    auto material = std::make_shared<Material>();
    material->SetColor(color);
    material->mainTexture = std::move(texture);
    shape.AddComponent<MeshRenderer>().sharedMaterial = material;
}

GameObject& AddCamera(Engine& engine) {
    GameObject& object = engine.CreateGameObject("Main Camera");
    object.SetTag("MainCamera");
    object.transform().SetPosition({0, 3.2f, -8});
    // Tilted down 14 degrees, the view line drops about 2 units over the 8 to z = 0 and passes
    // there at height 1.2, close to the cube's centre at 1.1. Move the camera and the cube
    // together.
    object.transform().SetEulerAngles({14, 0, 0});
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 50;
    camera.backgroundColor = kSandboxBackground;
    return object;
}

}  // namespace

void BuildWorld(Engine& engine) {
    AddCamera(engine);
    GameObject& sun = engine.CreateGameObject("Sun");
    sun.transform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>();

    GameObject& table = engine.CreateGameObject("Table");
    table.AddComponent<MeshFilter>().mesh = PrimitiveType::Plane;
    table.transform().SetLocalScale({1, 1, 0.6f});
    auto tableMaterial = std::make_shared<Material>();
    tableMaterial->SetColor({0.45f, 0.33f, 0.24f, 1});
    table.AddComponent<MeshRenderer>().sharedMaterial = tableMaterial;

    // The cube sits where the camera looks, the other shapes to either side.
    GameObject& shapes = engine.CreateGameObject("Shapes");
    // The shapes' positions are relative to this parent, so the sphere at {-4.2, 0, 1} ends up at
    // height 1.
    shapes.transform().SetPosition({0, 1, 0});
    AddShape(shapes, PrimitiveType::Sphere, {-4.2f, 0, 1}, Color::White(),
             Checker({240, 240, 240, 255}, {40, 120, 220, 255}));
    AddShape(shapes, PrimitiveType::Capsule, {-2.6f, 0.3f, 1}, {0.3f, 0.45f, 0.95f, 1});
    AddShape(shapes, PrimitiveType::Cylinder, {2.6f, 0.3f, 1}, {0.95f, 0.8f, 0.2f, 1});
    AddShape(shapes, PrimitiveType::Quad, {4.2f, 0, 1}, {0.9f, 0.3f, 0.8f, 1});
    // Kept out of the Shapes parent because SandboxMotion turns each child of it; the cube stays
    // still.
    GameObject& cube = engine.CreateGameObject("Cube");
    cube.transform().SetPosition({0, 1.1f, 0});
    cube.transform().SetLocalScale({1.3f, 1.3f, 1.3f});
    cube.AddComponent<MeshFilter>().mesh = PrimitiveType::Cube;
    auto cubeMaterial = std::make_shared<Material>();
    cubeMaterial->SetColor(kSandboxCube);
    cubeMaterial->unlit = true;  // a flat colour the screenshot test can look for
    cube.AddComponent<MeshRenderer>().sharedMaterial = cubeMaterial;

    // The painting, and over it a cover that the scratcher wears away.
    GameObject& painting = engine.CreateGameObject("Painting");
    painting.transform().SetPosition({0, 3.4f, 4});
    painting.AddComponent<SpriteRenderer>().sprite = Sprite::Create(Painting(), 64);
    GameObject& cover = painting.CreateChild("Cover");
    // A little nearer to the camera than the painting, which together with the higher sorting
    // order keeps the cover in front.
    cover.transform().SetLocalPosition({0, 0, -0.01f});
    auto coverTexture = std::make_shared<Texture2D>(256, 160, Color32{235, 228, 215, 255});
    auto& coverRenderer = cover.AddComponent<SpriteRenderer>();
    // Same texture size and same 64 as the painting, so the two match in size; change both
    // together.
    coverRenderer.sprite = Sprite::Create(coverTexture, 64);
    coverRenderer.sortingOrder = 1;
    cover.AddComponent<CoverScratcher>().cover = coverTexture;

    GameObject& comet = engine.CreateGameObject("Comet");
    auto& trail = comet.AddComponent<TrailRenderer>();
    trail.time = 0.8f;
    trail.startWidth = 0.5f;
    // Colour runs from orange to pink while alpha falls from 1 to 0, so the trail fades out along
    // its length.
    trail.colorGradient.SetKeys({{{1, 0.6f, 0.1f, 1}, 0}, {{1, 0.2f, 0.4f, 1}, 1}},
                                {{1, 0}, {0, 1}});

    GameObject& fountain = engine.CreateGameObject("Fountain");
    fountain.transform().SetPosition({2.6f, 2.4f, 1});
    auto& particles = fountain.AddComponent<ParticleSystem>();
    particles.startColor = {0.3f, 0.9f, 1, 1};
    particles.startLifetime = 1.2f;
    particles.startSpeed = 3;
    particles.startSize = 0.25f;
    particles.gravityModifier = 0.5f;
    particles.rateOverTime = 30;
    particles.bursts = {{0.5f, 40}, {2.5f, 40}};

    // Created last, since it needs the shapes, the comet and the particles to exist.
    auto& motion = engine.CreateGameObject("Motion").AddComponent<SandboxMotion>();
    motion.shapes = &shapes.transform();
    motion.comet = &comet.transform();
    motion.fountain = &particles;
}

}  // namespace tidemark::sandbox
