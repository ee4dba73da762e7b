// The renderer in a real window (a virtual display, run by under_xvfb.sh): what reaches the
// framebuffer, and when textures go up to the GPU.

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace engine::render {
namespace {

constexpr int kWidth = 320, kHeight = 180;

// Opens a real window, renderer and engine for each test, with a camera at z = -5 looking towards
// +z on a red background. Tests add their objects, call Draw and inspect pixels of the returned
// image.
class SceneRendererGl : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // Skipping here leaves the three pointers null and the test body unrun. TearDown still
        // runs, and resetting a null unique_ptr does nothing.
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X display";
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.vsync = false;
        options.samples = 0;  // exact pixel colours at edges
        auto opened = Window::Open(options);
        ASSERT_TRUE(opened.ok()) << opened.error();
        window = std::move(opened).value();
        auto created = SceneRenderer::Create();
        ASSERT_TRUE(created.ok()) << created.error();
        renderer = std::move(created).value();
        engine = std::make_unique<Engine>();
        // The engine takes the size the window really got, so the camera's aspect and the canvas
        // layout agree with the framebuffer that is read back.
        engine->screen().width = window->width();
        engine->screen().height = window->height();

        GameObject& cameraObject = engine->CreateGameObject("Camera");
        cameraObject.transform().SetPosition({0, 0, -5});
        camera = &cameraObject.AddComponent<Camera>();
        camera->backgroundColor = {1, 0, 0, 1};
    }
    // Releases in the reverse order of SetUp. The window goes last because GL resources can be
    // freed only while their context exists.
    void TearDown() override {
        engine.reset();
        renderer.reset();
        window.reset();
    }

    // Advances the engine by a step, renders, and reads the pixels back without presenting in
    // between, since the back buffer's content is undefined after a swap.
    Image Draw() {
        engine->Step();
        renderer->Draw(*engine, window->width(), window->height());
        return CaptureFrame(window->width(), window->height());
    }

    // The pixel at fractions of the frame from the top left.
    static Color32 At(const Image& image, float x, float y) {
        // Scaling by width - 1 keeps x = 1 on the last column instead of one past it. At the
        // centre of 320 × 180, 159.5 and 89.5 truncate to pixel (159, 89), whose bytes start at
        // (89 · 320 + 159) · 4 = 114556.
        const size_t px = static_cast<size_t>(x * (image.width - 1));
        const size_t py = static_cast<size_t>(y * (image.height - 1));
        const uint8_t* p = &image.rgba[(py * static_cast<size_t>(image.width) + px) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<Engine> engine;
    // Borrowed from the engine, which owns the component, so it must not be used after the engine
    // is reset.
    Camera* camera = nullptr;
};

// Allows 8 of 255 per channel for rounding and filtering. Alpha is not compared.
void ExpectNear(Color32 seen, Color32 expected, const char* what) {
    EXPECT_NEAR(seen.r, expected.r, 8) << what;
    EXPECT_NEAR(seen.g, expected.g, 8) << what;
    EXPECT_NEAR(seen.b, expected.b, 8) << what;
}

TEST_F(SceneRendererGl, WorldAndCanvasLandWhereTheyArePlaced) {
    GameObject& quad = engine->CreateGameObject("Quad");
    quad.AddComponent<MeshFilter>().mesh = PrimitiveType::Quad;
    auto material = std::make_shared<Material>();
    material->SetColor({0, 1, 0, 1});
    // Without lighting the quad keeps its plain green, so the expected pixel does not depend on
    // the default sun.
    material->unlit = true;
    quad.AddComponent<MeshRenderer>().sharedMaterial = material;

    GameObject& canvas = engine->CreateGameObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::Canvas>();
    GameObject& corner = canvas.CreateChild("Corner");
    auto& rect = corner.AddComponent<ui::RectTransform>();
    // Canvas y points up, so anchors and pivot at (0, 1) pin the image to the top left. It covers
    // the first 40 × 40 pixels, and the sample below lands at (9, 8), well inside.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({40, 40});
    corner.AddComponent<ui::Image>().color = {0, 0, 1, 1};

    const Image frame = Draw();
    ExpectNear(At(frame, 0.95f, 0.95f), {255, 0, 0, 255}, "background, bottom right");
    ExpectNear(At(frame, 0.5f, 0.5f), {0, 255, 0, 255}, "quad, centre");
    ExpectNear(At(frame, 0.03f, 0.05f), {0, 0, 255, 255}, "image, top left");
}

TEST_F(SceneRendererGl, ATextureGoesUpOnFirstUseAndAgainOnlyAfterApply) {
    auto texture = std::make_shared<Texture2D>(4, 4, Color32{255, 255, 255, 255});
    GameObject& sprite = engine->CreateGameObject("Sprite");
    sprite.AddComponent<SpriteRenderer>().sprite = Sprite::Create(texture, 1);

    // Uploads are counted from here, so whatever was sent while the renderer was set up does not
    // matter.
    const uint64_t before = renderer->textureUploads();
    Draw();
    EXPECT_EQ(renderer->textureUploads(), before + 1);
    Draw();
    // Changing pixels touches the CPU copy alone. The count must stay at one upload through this
    // draw, because Apply is what marks the texture for sending.
    texture->SetPixel32(0, 0, {0, 0, 0, 255});  // written but not applied
    Draw();
    EXPECT_EQ(renderer->textureUploads(), before + 1);
    texture->Fill({0, 0, 0, 255});
    texture->Apply();
    const Image frame = Draw();
    EXPECT_EQ(renderer->textureUploads(), before + 2);
    ExpectNear(At(frame, 0.5f, 0.5f), {0, 0, 0, 255}, "the applied pixels show");
}

// The cleared texels are black with zero alpha, so filtering that mixes their colour into the
// white would darken the edge. Halfway, such a grey at half alpha over green gives 0.5 · 127.5 +
// 0.5 · 255 ≈ 191, which the limit of 200 below catches.
TEST_F(SceneRendererGl, ACoverWithAHoleShowsWhatIsBehindWithoutADarkRim) {
    // A white cover with its left half cleared, over a green backdrop quad.
    GameObject& backdrop = engine->CreateGameObject("Backdrop");
    backdrop.transform().SetPosition({0, 0, 1});
    backdrop.transform().SetLocalScale({20, 20, 1});
    backdrop.AddComponent<MeshFilter>().mesh = PrimitiveType::Quad;
    auto material = std::make_shared<Material>();
    material->SetColor({0, 1, 0, 1});
    material->unlit = true;
    backdrop.AddComponent<MeshRenderer>().sharedMaterial = material;
    auto cover = std::make_shared<Texture2D>(64, 64, Color32{255, 255, 255, 255});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x)
            cover->SetPixel32(x, y, {0, 0, 0, 0});
    }
    engine->CreateGameObject("Cover").AddComponent<SpriteRenderer>().sprite =
        Sprite::Create(cover, 16);  // 4 × 4 units

    const Image frame = Draw();
    ExpectNear(At(frame, 0.44f, 0.5f), {0, 255, 0, 255}, "through the hole");
    ExpectNear(At(frame, 0.56f, 0.5f), {255, 255, 255, 255}, "the cover");
    // Across the hole's edge the colour runs from green to white, never darker than both.
    for (float x = 0.46f; x < 0.54f; x += 0.004f) {
        // A step of 0.004 is about 1.3 pixels, while one cover texel spans about 2, so the walk
        // cannot jump over the blended band.
        const Color32 c = At(frame, x, 0.5f);
        EXPECT_GE(c.g, 200) << "x " << x;
    }
}

TEST_F(SceneRendererGl, TextsPutGlyphsInTheirRect) {
    camera->backgroundColor = Color::Black();
    GameObject& canvas = engine->CreateGameObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::Canvas>();
    GameObject& label = canvas.CreateChild("Label");
    label.AddComponent<ui::RectTransform>().SetSizeDelta({300, 60});
    auto& text = label.AddComponent<ui::Text>();
    text.text = "Tidemark";
    text.fontSize = 40;
    text.alignment = ui::TextAnchor::MiddleCenter;

    const Image frame = Draw();
    // The glyphs' exact shape is left open: counting bright red-channel values on a black
    // background is enough to show that text was drawn.
    int lit = 0;
    for (size_t i = 0; i < frame.rgba.size(); i += 4)
        lit += frame.rgba[i] > 128 ? 1 : 0;
    EXPECT_GT(lit, 500) << "no glyphs drawn";
    ExpectNear(At(frame, 0.02f, 0.02f), {0, 0, 0, 255}, "outside the text");
}

// A white square at the centre with a red effect 10 units down-right: a shadow lands on that
// side only, an outline on all four.
class TextEffectGl : public SceneRendererGl, public ::testing::WithParamInterface<bool> {};

// Runs once with false for a shadow and once with true for an outline. Both are set through a
// Shadow reference, so the two runs differ in the component type alone.
TEST_P(TextEffectGl, ShadowFallsOnOneSideAndOutlineOnEvery) {
    const bool outline = GetParam();
    camera->backgroundColor = Color::Black();
    GameObject& canvas = engine->CreateGameObject("Canvas");
    canvas.AddComponent<ui::RectTransform>();
    canvas.AddComponent<ui::Canvas>();
    GameObject& square = canvas.CreateChild("Square");
    square.AddComponent<ui::RectTransform>().SetSizeDelta({40, 40});
    square.AddComponent<ui::Image>();
    ui::Shadow& effect =
        outline ? square.AddComponent<ui::Outline>() : square.AddComponent<ui::Shadow>();
    effect.effectColor = {1, 0, 0, 1};
    // Negative y moves the copy down, as canvas y points up.
    effect.effectDistance = {10, -10};

    const Image frame = Draw();
    // 320 × 180: the square spans x 140..180, y 70..110 from the top; its copies reach 10 beyond.
    auto at = [&](float x, float y) { return At(frame, x / (kWidth - 1), y / (kHeight - 1)); };
    ExpectNear(at(160, 90), {255, 255, 255, 255}, "the square itself");
    // This point is 5 pixels beyond the square's corner at (180, 110) and inside the copy, which
    // reaches 10 beyond. That margin also absorbs a pixel lost to truncation in At.
    ExpectNear(at(185, 115), {255, 0, 0, 255}, "below right");
    // The opposite corner tells the effects apart: an outline also puts a copy there, while a
    // shadow leaves the black background.
    const Color32 aboveLeft = outline ? Color32{255, 0, 0, 255} : Color32{0, 0, 0, 255};
    ExpectNear(at(135, 65), aboveLeft, "above left");
}

INSTANTIATE_TEST_SUITE_P(ShadowAndOutline, TextEffectGl, ::testing::Bool());

// A grey floor facing the camera head on, lit by the default sun.
GameObject& Floor(Engine& engine) {
    // At z = 2 the floor is 7 units from the default camera, where the view is about 14.4 units
    // wide. Its width of 20 therefore fills the frame, and every sample hits the floor.
    GameObject& floor = engine.CreateGameObject("Floor");
    floor.transform().SetPosition({0, 0, 2});
    floor.transform().SetLocalScale({20, 20, 1});
    floor.AddComponent<MeshFilter>().mesh = PrimitiveType::Quad;
    floor.AddComponent<MeshRenderer>().material().SetColor({0.5f, 0.5f, 0.5f, 1});
    return floor;
}

int Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

TEST_F(SceneRendererGl, ABlobShadowDarkensTheGroundUnderItsObjectOnly) {
    // Looking down at a floor from above; the shadow's object hangs over its middle.
    camera->transform().SetPosition({0, 5, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    GameObject& floor = Floor(*engine);
    // Replaces the placement made by Floor: the quad now lies flat at y = 0, facing the camera
    // above.
    floor.transform().SetPosition({0, 0, 0});
    floor.transform().SetEulerAngles({90, 0, 0});
    auto& shadow = engine->CreateGameObject("Ball").AddComponent<BlobShadow>();
    // The object has no mesh, so nothing but the shadow can change the floor's pixels under it.
    shadow.transform().SetPosition({0, 0.5f, 0});
    shadow.size = {2, 2};
    shadow.opacity = 0.6f;
    shadow.fadeHeight = 2;

    const Image frame = Draw();
    const int under = Brightness(At(frame, 0.5f, 0.5f));
    // This sample lies about 4.6 units from the middle, far outside the shadow's half size of 1,
    // but still on the floor.
    const int beside = Brightness(At(frame, 0.05f, 0.5f));
    EXPECT_LT(under, beside * 3 / 4) << "under " << under << ", beside " << beside;
}

TEST_F(SceneRendererGl, ASmoothSphereShowsAGlintAMatteOneDoesNot) {
    camera->backgroundColor = Color::Black();
    auto sphere = [&](float x, float smoothness) {
        GameObject& ball = engine->CreateGameObject("Ball");
        ball.transform().SetPosition({x, 0, 0});
        ball.transform().SetLocalScale({2.5f, 2.5f, 2.5f});
        ball.AddComponent<MeshFilter>().mesh = PrimitiveType::Sphere;
        Material& material = ball.AddComponent<MeshRenderer>().material();
        material.SetColor({0.6f, 0.1f, 0.1f, 1});
        material.smoothness = smoothness;
    };
    sphere(-1.6f, 0);
    sphere(1.6f, 0.9f);
    // The sun shines along the camera's view, so each glint sits near its sphere's middle.
    engine->CreateGameObject("Sun").AddComponent<Light>();

    const Image frame = Draw();
    // Scans a block of the frame for its brightest pixel, so the test need not know exactly where
    // a glint falls. The two blocks meet at 0.5, in the gap between the spheres.
    auto brightest = [&](float from, float to) {
        int best = 0;
        for (float x = from; x < to; x += 0.005f) {
            for (float y = 0.3f; y < 0.7f; y += 0.005f)
                best = std::max(best, Brightness(At(frame, x, y)));
        }
        return best;
    };
    const int matte = brightest(0.1f, 0.5f), smooth = brightest(0.5f, 0.9f);
    // Brightness sums three channels, up to 765. Even a fully saturated red gives 255, so passing
    // 600 needs green and blue to add more than 345, which the sphere's dull red cannot do without
    // a whitish highlight.
    EXPECT_GT(smooth, 600) << "a near-white glint";
    EXPECT_LT(matte, 400) << "only its red";
}

TEST_F(SceneRendererGl, APointLightBrightensWhatIsNearItAndNothingBeyondItsRange) {
    Floor(*engine);
    GameObject& lamp = engine->CreateGameObject("Lamp");
    lamp.transform().SetPosition({-2, 0, 1});
    auto& light = lamp.AddComponent<Light>();
    light.type = LightType::Point;
    light.range = 2.5f;
    // The same scene is drawn with the lamp off and then on, so any difference between the two
    // frames comes from the lamp.
    const Image dark = [&] {
        light.SetEnabled(false);
        return Draw();
    }();
    light.SetEnabled(true);
    const Image lit = Draw();
    // The lamp is left of the middle; the right edge is well beyond its range.
    EXPECT_GT(Brightness(At(lit, 0.3f, 0.5f)), Brightness(At(dark, 0.3f, 0.5f)) + 60);
    // The lamp hangs 1 unit before the floor, so its range of 2.5 reaches about 2.3 units around
    // its foot at x = -2. The left sample is about 0.9 from that foot, this one about 8.5. A
    // change here would mean that the lamp leaks past its range or switches off the default sun.
    EXPECT_NEAR(Brightness(At(lit, 0.95f, 0.5f)), Brightness(At(dark, 0.95f, 0.5f)), 6);
}

TEST_F(SceneRendererGl, AnAmbientLightTakesThePlaceOfTheDefaultAmbient) {
    Floor(*engine);
    // The default ambient adds 0.45 of the grey to what the default sun gives; a dark ambient
    // light takes it away.
    const int byDefault = Brightness(At(Draw(), 0.5f, 0.5f));
    auto& ambient = engine->CreateGameObject("Ambient").AddComponent<Light>();
    ambient.type = LightType::Ambient;
    // Even at zero strength the light must replace the default ambient: its presence decides, not
    // its brightness.
    ambient.intensity = 0;
    const int dark = Brightness(At(Draw(), 0.5f, 0.5f));
    EXPECT_GT(byDefault, 100);
    // Losing 0.45 of the mid grey takes about 57 from each channel, some 172 in the sum, so a
    // required drop of 80 leaves ample room.
    EXPECT_LT(dark, byDefault - 80);
}

TEST_F(SceneRendererGl, AWrappingTextureRepeatsAsOftenAsItsMaterialAsks) {
    // Two pixels, dark then light, twice across a quad 4 units wide in the middle of the view.
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixel32(0, 0, {0, 0, 0, 255});
    texture->SetPixel32(1, 0, {255, 255, 255, 255});
    texture->wrapMode = TextureWrapMode::Repeat;
    GameObject& quad = engine->CreateGameObject("Quad");
    quad.transform().SetLocalScale({4, 4, 1});
    quad.AddComponent<MeshFilter>().mesh = PrimitiveType::Quad;
    Material& material = quad.AddComponent<MeshRenderer>().material();
    material.unlit = true;
    material.mainTexture = texture;
    // Doubling u makes four stripes, each 1 unit wide: dark, light, dark, light. The samples at
    // 0.125, 0.375, 0.625 and 0.875 hit texel centres, where filtering mixes in no neighbour.
    material.mainTextureScale = {2, 1};

    const Image frame = Draw();
    // Half the view's width at the quad, 5 units away with a vertical half angle of 30°: 5 · 0.577
    // · 16/9 ≈ 5.13. The lambda below uses it to turn a share of the quad into a share of the
    // frame, so 0.125 becomes about 0.354.
    const float halfView = 5 * std::tan(30 * Mathf::Deg2Rad) * camera->aspect();
    auto at = [&](float acrossQuad) {
        return Brightness(At(frame, 0.5f + (acrossQuad - 0.5f) * 4 / (2 * halfView), 0.5f));
    };
    // Points half a quad apart are one repeat apart and must match. If the texture were clamped,
    // the right half would be light throughout and this pair would differ.
    EXPECT_NEAR(at(0.125f), at(0.625f), 30);
    EXPECT_NEAR(at(0.375f), at(0.875f), 30);
    // Guards against a flat colour, which would satisfy both comparisons above.
    EXPECT_GT(std::abs(at(0.125f) - at(0.375f)), 500);
}

}  // namespace
}  // namespace engine::render
