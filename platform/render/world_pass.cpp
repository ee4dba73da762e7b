/*
 * Renders the scene for one camera: DrawCamera sets the viewport, clears as the camera asks and
 * runs a CameraPass that lives for that single call. The pass gathers view and lights when built,
 * draws opaque sprites and then opaque meshes, and meanwhile stores everything that blends as a
 * closure in blended_. Those closures are then sorted and run with depth writes off. They hold
 * pointers to scene objects and to the pass, so they must run before either goes away. Meshes use
 * the two lit programs, whose shared uniforms are set once per pass; all else goes as quads
 * through the shared batch and the unlit program.
 */
#include "platform/render/world_pass.h"

#include "platform/engine/transform.h"
#include "platform/graphics/blob_shadow.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/trail_renderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace engine::render {
namespace {

// Worked out once per pass in the CameraPass constructor.
struct View {
    Matrix4 viewProj;
    Vector3 position;
    Vector3 right;  // world directions of the screen's x and y, for billboards
    Vector3 up;
};

// A lit face gets ambient plus 0.65 of the light, so a white surface facing the sun stays just
// short of clipping; without a directional Light the sun comes from above left. A point light
// adds to that near it; without one it adds nothing. An ambient Light's colour × intensity
// replaces the default ambient.
struct Lighting {
    // The way the light travels, not the way towards it: the negative y points down. FindLighting
    // brings it to unit length.
    Vector3 direction{0.3f, -0.8f, 0.5f};
    Vector3 color{0.65f, 0.65f, 0.65f};
    Vector3 ambient{0.45f, 0.45f, 0.48f};
    Vector3 pointPosition{0, 0, 0};
    Vector3 pointColor{0, 0, 0};
    float pointRange = 1;
};

// The 0.65 applies to directional and point lights alike, so a white Light of intensity 1 gives
// exactly the default sun colour.
Vector3 LightColor(const Light& light) {
    return Vector3{light.color.r, light.color.g, light.color.b} * light.intensity * 0.65f;
}

// The first enabled light of each type wins, in the order FindObjectsOfType returns them; further
// ones of that type are ignored. A type with no enabled light keeps its default.
Lighting FindLighting(Engine& engine) {
    Lighting lighting;
    // The default's length is about 0.99, so it needs this before it can serve as a unit
    // direction.
    lighting.direction = glm::normalize(lighting.direction);
    bool sun = false, point = false, ambient = false;
    for (Light* light : engine.FindObjectsOfType<Light>()) {
        if (!light->isActiveAndEnabled()) continue;
        if (light->type == LightType::Directional && !sun) {
            sun = true;
            lighting.direction = light->transform().forward();
            lighting.color = LightColor(*light);
        } else if (light->type == LightType::Point && !point) {
            point = true;
            lighting.pointPosition = light->transform().position();
            lighting.pointColor = LightColor(*light);
            // A range of zero or less becomes 0.001, so the program always receives a positive
            // one.
            lighting.pointRange = std::max(light->range, 1e-3f);
        } else if (light->type == LightType::Ambient && !ambient) {
            ambient = true;
            // Ambient is taken at full strength, without the 0.65 in LightColor.
            lighting.ambient =
                Vector3{light->color.r, light->color.g, light->color.b} * light->intensity;
        }
    }
    return lighting;
}

// Shadows lie on the ground, under everything else that blends.
constexpr int kShadowSortingOrder = std::numeric_limits<int>::min();

// The sort keys are copied out once, so sorting does not have to go back to the components for
// them.
struct Opaque {
    int sortingOrder;
    bool glossy;
    float distance;
    MeshRenderer* renderer;
};

// Decides between the glossy and matte programs. A mesh without a material counts as matte.
bool IsGlossy(const Material* material) {
    return material != nullptr && material->smoothness > 0;
}

// One blended thing to draw, placed in the back-to-front order.
struct Blended {
    int sortingOrder;
    float distance;
    // Does all of the item's drawing, including choosing its program, because its neighbours in
    // the sorted list may be of another kind.
    std::function<void()> draw;
};

class CameraPass {
  public:
    CameraPass(Engine& engine, const Camera& camera, GpuResources& gpu)
        : engine_(engine), gpu_(gpu), lighting_(FindLighting(engine)) {
        const Matrix4 view = camera.worldToCameraMatrix();
        const Matrix4 eyeToWorld = glm::inverse(view);
        // The columns of the inverse view matrix are the camera's axes and position in world
        // space: column 3 is the position, 0 and 1 the screen's x and y. Normalising removes any
        // scale.
        view_ = {camera.projectionMatrix() * view, Vector3(eyeToWorld[3]),
                 glm::normalize(Vector3(eyeToWorld[0])), glm::normalize(Vector3(eyeToWorld[1]))};
    }

    void Run() {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        // Opaque sprites first (a painting): what they hide is then never shaded.
        glDisable(GL_BLEND);
        // Must run while blending is off, since it draws the opaque sprites on the spot.
        CollectSprites();
        glEnable(GL_BLEND);
        CollectMeshes();
        CollectShadows();
        CollectTrails();
        CollectParticles();
        // Order 0 at distance 9 comes before order 0 at distance 4, and both before order 1 at any
        // distance. Full ties keep the order of collection, so they do not flicker from frame to
        // frame.
        std::stable_sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.distance > b.distance;
        });
        // The depth test stays on, so opaque surfaces still hide blended things, but blended
        // things no longer hide one another and the sorted order decides.
        glDepthMask(GL_FALSE);
        for (const Blended& item : blended_)
            item.draw();
        // glClear obeys the depth mask, so leaving it off would keep the next camera's depth clear
        // from working.
        glDepthMask(GL_TRUE);
    }

  private:
    // Straight-line distance from the eye, not depth along the view direction.
    float DistanceTo(const Vector3& point) const { return glm::length(point - view_.position); }

    // Both lit programs get this pass's view and lights once.
    void SetUpLitProgram(const LitProgram& program) {
        // glUniform calls act on the program in use, and a program keeps its values when another
        // is bound. That is why DrawMesh only sets what differs from mesh to mesh.
        glUseProgram(program.program.get());
        glUniformMatrix4fv(program.viewProj, 1, GL_FALSE, glm::value_ptr(view_.viewProj));
        glUniform3fv(program.lightDir, 1, glm::value_ptr(lighting_.direction));
        glUniform3fv(program.lightColor, 1, glm::value_ptr(lighting_.color));
        glUniform3fv(program.ambient, 1, glm::value_ptr(lighting_.ambient));
        glUniform3fv(program.pointPos, 1, glm::value_ptr(lighting_.pointPosition));
        glUniform3fv(program.pointColor, 1, glm::value_ptr(lighting_.pointColor));
        glUniform1f(program.pointRange, lighting_.pointRange);
        glUniform3fv(program.cameraPos, 1, glm::value_ptr(view_.position));
        // Texture unit 0, the one DrawMesh activates before binding.
        glUniform1i(program.texture, 0);
    }

    void CollectMeshes() {
        // Both programs are prepared even if no opaque mesh needs them, because see-through meshes
        // drawn later in the blended pass rely on the same values.
        SetUpLitProgram(gpu_.glossy);
        SetUpLitProgram(gpu_.matte);
        std::vector<Opaque> opaque;
        for (MeshRenderer* renderer : engine_.FindObjectsOfType<MeshRenderer>()) {
            auto* filter = renderer->gameObject().GetComponent<MeshFilter>();
            // Without a MeshFilter there is no mesh to draw. The check here also lets the opaque
            // loop below dereference the filter.
            if (!renderer->isVisible() || filter == nullptr) continue;
            const Material* material = renderer->sharedMaterial.get();
            // A texture may carry holes (a cover being scratched away): then the mesh blends.
            const bool seeThrough =
                material != nullptr &&
                (material->color().a < 0.999f || !gpu_.textures->IsOpaque(material->mainTexture));
            // A material alpha of 0.5 sends the mesh to the blended list even with a solid
            // texture. Alpha from 0.999 counts as full, which absorbs rounding. A mesh without a
            // material is opaque.
            if (seeThrough) {
                blended_.push_back(
                    {renderer->sortingOrder, DistanceTo(renderer->transform().position()),
                     [this, renderer, filter] {
                         const LitProgram& program =
                             IsGlossy(renderer->sharedMaterial.get()) ? gpu_.glossy : gpu_.matte;
                         // Bound for each mesh, as a sprite or trail drawn just before leaves the
                         // unlit program in use.
                         glUseProgram(program.program.get());
                         DrawMesh(*renderer, *filter, program);
                     }});
            } else {
                opaque.push_back({renderer->sortingOrder, IsGlossy(material),
                                  DistanceTo(renderer->transform().position()), renderer});
            }
        }
        // Near to far (within each sorting order), so the depth test turns away the hidden
        // parts of what lies behind before they are shaded; the few small glossy things first,
        // so the program changes once.
        std::stable_sort(opaque.begin(), opaque.end(), [](const Opaque& a, const Opaque& b) {
            // Sorting order only sets the drawing sequence here; where opaque meshes overlap, the
            // depth test decides what is seen.
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.glossy != b.glossy) return a.glossy;
            return a.distance < b.distance;
        });
        // Starts as null so that the first mesh binds its program whatever was in use before.
        const LitProgram* bound = nullptr;
        // Opaque surfaces replace what is behind them: no blending, which would read the
        // framebuffer back for every pixel.
        glDisable(GL_BLEND);
        for (const Opaque& item : opaque) {
            const LitProgram& program = item.glossy ? gpu_.glossy : gpu_.matte;
            if (&program != bound) glUseProgram(program.program.get());
            bound = &program;
            DrawMesh(*item.renderer, *item.renderer->gameObject().GetComponent<MeshFilter>(),
                     program);
        }
        // The blended pass counts on blending being on again.
        glEnable(GL_BLEND);
    }

    // With `program` in use.
    void DrawMesh(const MeshRenderer& renderer, const MeshFilter& filter,
                  const LitProgram& program) {
        // A missing material acts as plain white, lit, not smooth, with the texture neither scaled
        // nor shifted.
        const Material* material = renderer.sharedMaterial.get();
        const Color color = material != nullptr ? material->color() : Color::White();
        const Matrix4 model = renderer.transform().localToWorldMatrix();
        glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniform4f(program.color, color.r, color.g, color.b, color.a);
        glUniform1f(program.lit, material != nullptr && material->unlit ? 0.0f : 1.0f);
        // Going through IsGlossy covers a missing material and also turns a negative smoothness
        // into 0.
        glUniform1f(program.smoothness, IsGlossy(material) ? material->smoothness : 0.0f);
        const Vector2 uvScale = material != nullptr ? material->mainTextureScale : Vector2{1, 1};
        glUniform2f(program.uvScale, uvScale.x, uvScale.y);
        const Vector2 uvOffset = material != nullptr ? material->mainTextureOffset : Vector2{0, 0};
        glUniform2f(program.uvOffset, uvOffset.x, uvOffset.y);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D,
                      gpu_.textures->Get(material != nullptr ? material->mainTexture : nullptr));
        // Meshes are keyed by shape and detail together, and the entry is expected to exist by
        // now.
        gpu_.meshes.at({filter.mesh, filter.detail})->Draw();
    }

    void FlushUnlit(GLuint texture) {
        // Draws the quads queued with AddQuad, all with one texture. Each draw function therefore
        // flushes before it returns, so that its quads do not end up under the next one's texture.
        glUseProgram(gpu_.unlit.program.get());
        gpu_.batch->Flush(gpu_.unlit, view_.viewProj, texture);
    }

    // All shadows in one draw, before anything else that blends: they lie on the ground, and
    // where two overlap the ground darkens twice either way.
    void CollectShadows() {
        std::vector<BlobShadow::Footprint> footprints;
        for (BlobShadow* shadow : engine_.FindObjectsOfType<BlobShadow>()) {
            if (!shadow->isActiveAndEnabled()) continue;
            const BlobShadow::Footprint footprint =
                shadow->FootprintAt(shadow->transform().position());
            // Fully faded shadows are left out, and if none remain no entry is made at all.
            if (footprint.opacity > 0) footprints.push_back(footprint);
        }
        if (footprints.empty()) return;
        // The footprints are captured by value because the local list is gone when the blended
        // pass runs. The lowest sorting order brings this entry to the front of the sort.
        blended_.push_back({kShadowSortingOrder, 0, [this, footprints] {
                                for (const BlobShadow::Footprint& footprint : footprints)
                                    AddShadow(footprint);
                                FlushUnlit(gpu_.textures->shadow());
                            }});
    }

    // A soft black disc flat on the ground, a hair above it so the ground does not hide it.
    void AddShadow(const BlobShadow::Footprint& footprint) {
        const Vector3 c = footprint.centre + Vector3{0, 0.01f, 0};
        // Half extents along the ground: a size of (2, 1) around (5, 0, 3) covers x from 4 to 6
        // and z from 2.5 to 3.5.
        const Vector3 x{footprint.size.x / 2, 0, 0}, z{0, 0, footprint.size.y / 2};
        const Vector4 color{0, 0, 0, footprint.opacity};
        gpu_.batch->AddQuad({c - x - z, color, {0, 0}}, {c + x - z, color, {1, 0}},
                            {c + x + z, color, {1, 1}}, {c - x + z, color, {0, 1}});
    }

    // Draws the opaque ones at once, keeps the others for the blended pass.
    void CollectSprites() {
        for (SpriteRenderer* renderer : engine_.FindObjectsOfType<SpriteRenderer>()) {
            // IsOpaque and DrawSprite dereference the sprite and use its texture without checking,
            // so both are made sure of here.
            if (!renderer->isVisible() || !renderer->sprite || !renderer->sprite->texture) continue;
            if (IsOpaque(*renderer)) {
                DrawSprite(*renderer);
                continue;
            }
            blended_.push_back({renderer->sortingOrder,
                                DistanceTo(renderer->transform().position()),
                                [this, renderer] { DrawSprite(*renderer); }});
        }
    }

    bool IsOpaque(const SpriteRenderer& renderer) {
        const Material* material = renderer.sharedMaterial.get();
        // The sprite's alpha and the material's multiply, as they do in the drawn colour: 1 and
        // 0.5 give 0.5, which blends. The texture must be free of holes as well.
        const float alpha = renderer.color.a * (material != nullptr ? material->color().a : 1.0f);
        return alpha >= 0.999f && gpu_.textures->IsOpaque(renderer.sprite->texture);
    }

    void DrawSprite(const SpriteRenderer& renderer) {
        const Sprite& sprite = *renderer.sprite;
        const Vector2 size = sprite.worldSize();
        // The pivot is a fraction of the size and lands on the object's origin. Size (2, 1) with
        // pivot (0.5, 0) spans x from -1 to 1 and y from 0 to 1.
        const float left = -sprite.pivot.x * size.x, bottom = -sprite.pivot.y * size.y;
        const float texWidth = static_cast<float>(sprite.texture->width());
        const float texHeight = static_cast<float>(sprite.texture->height());
        // The rect is in texels: x 64 and width 32 in a texture 256 wide give u from 0.25 to
        // 0.375.
        float u0 = sprite.rect.x / texWidth, u1 = (sprite.rect.x + sprite.rect.width) / texWidth;
        float v0 = sprite.rect.y / texHeight, v1 = (sprite.rect.y + sprite.rect.height) / texHeight;
        // Flipping swaps texture coordinates only, so the picture mirrors while the quad keeps its
        // place around the pivot.
        if (renderer.flipX) std::swap(u0, u1);
        if (renderer.flipY) std::swap(v0, v1);
        const Matrix4 model = renderer.transform().localToWorldMatrix();
        const Material* material = renderer.sharedMaterial.get();
        const Vector4 color = ToVector(
            material != nullptr ? Modulate(renderer.color, material->color()) : renderer.color);
        auto corner = [&](float x, float y, float u, float v) {
            // Corners are moved to world space here, which is why the flush needs only the
            // view-projection matrix.
            return ColorVertex{Vector3(model * Vector4(x, y, 0, 1)), color, {u, v}};
        };
        gpu_.batch->AddQuad(corner(left, bottom, u0, v0), corner(left + size.x, bottom, u1, v0),
                            corner(left + size.x, bottom + size.y, u1, v1),
                            corner(left, bottom + size.y, u0, v1));
        FlushUnlit(gpu_.textures->Get(sprite.texture));
    }

    void CollectTrails() {
        for (TrailRenderer* trail : engine_.FindObjectsOfType<TrailRenderer>()) {
            // A ribbon needs two points, and DrawTrail divides by the number of points less one.
            if (!trail->isVisible() || trail->points().size() < 2) continue;
            blended_.push_back({trail->sortingOrder, DistanceTo(trail->points().back().position),
                                [this, trail] { DrawTrail(*trail); }});
        }
    }

    // A ribbon through the points, turned to face the camera along its length.
    void DrawTrail(const TrailRenderer& trail) {
        const std::vector<TrailPoint>& points = trail.points();
        const double now = engine_.time().time;
        const Material* material = trail.sharedMaterial.get();
        const Color tint = material != nullptr ? material->color() : Color::White();
        std::vector<std::pair<ColorVertex, ColorVertex>> edges;
        for (size_t i = 0; i < points.size(); ++i) {
            // The direction at a point runs from its previous neighbour to its next, with the ends
            // using themselves in place of the missing one. Of four points, the first uses 1 - 0,
            // the second 2 - 0 and the last 3 - 2.
            const Vector3 along = points[std::min(i + 1, points.size() - 1)].position -
                                  points[i > 0 ? i - 1 : 0].position;
            // Perpendicular to both the trail and the line to the eye, so the ribbon shows its
            // full width to the camera.
            Vector3 side = glm::cross(along, view_.position - points[i].position);
            // The cross product vanishes where points coincide or the trail runs straight at the
            // eye. Normalising it would give NaN, so the screen's x direction steps in.
            side = glm::length(side) > 1e-6f ? glm::normalize(side) : view_.right;
            // 0 for a fresh point, 1 once trail.time has passed: half a second old with a time of
            // 2 gives 0.25. The subtraction is done in double before narrowing, which keeps small
            // ages exact late in a long session. A time of zero skips the division.
            const float age01 =
                trail.time > 0
                    ? Mathf::Clamp01(static_cast<float>(now - points[i].time) / trail.time)
                    : 0.0f;
            const Vector3 half = side * (trail.WidthAt(age01) / 2);
            const Vector4 color = ToVector(Modulate(trail.colorGradient.Evaluate(age01), tint));
            // The texture stretches once over the whole trail, spaced by point count and not by
            // length.
            const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            edges.push_back({{points[i].position - half, color, {u, 0}},
                             {points[i].position + half, color, {u, 1}}});
        }
        // Neighbouring edges share a quad, so n points give n - 1 quads without gaps between them.
        for (size_t i = 0; i + 1 < edges.size(); ++i) {
            gpu_.batch->AddQuad(edges[i].first, edges[i + 1].first, edges[i + 1].second,
                                edges[i].second);
        }
        FlushUnlit(gpu_.textures->Get(material != nullptr ? material->mainTexture : nullptr));
    }

    void CollectParticles() {
        for (ParticleSystem* system : engine_.FindObjectsOfType<ParticleSystem>()) {
            if (!system->enabled() || system->particles().empty()) continue;
            // Particle systems take sorting order 0. A system is sorted as a whole by its own
            // position, and its particles are drawn in stored order.
            blended_.push_back({0, DistanceTo(system->transform().position()),
                                [this, system] { DrawParticles(*system); }});
        }
    }

    void DrawParticles(const ParticleSystem& system) {
        const Material* material = system.material.get();
        const Color tint = material != nullptr ? material->color() : Color::White();
        for (const Particle& particle : system.particles()) {
            // Built from the camera's axes, so each particle faces the screen whatever the
            // system's rotation; its size is the full width in world units.
            const Vector3 right = view_.right * (particle.size / 2);
            const Vector3 up = view_.up * (particle.size / 2);
            const Vector4 color = ToVector(Modulate(particle.color, tint));
            const Vector3& p = particle.position;
            gpu_.batch->AddQuad({p - right - up, color, {0, 0}}, {p + right - up, color, {1, 0}},
                                {p + right + up, color, {1, 1}}, {p - right + up, color, {0, 1}});
        }
        // Without a texture of their own, particles use the built-in disc.
        const bool textured = material != nullptr && material->mainTexture;
        FlushUnlit(textured ? gpu_.textures->Get(material->mainTexture) : gpu_.textures->disc());
    }

    Engine& engine_;
    GpuResources& gpu_;
    Lighting lighting_;
    View view_;
    // Filled by the Collect methods and not cleared after drawing, so a pass is good for a single
    // Run.
    std::vector<Blended> blended_;
};

}  // namespace

void DrawCamera(Engine& engine, const Camera& camera, GpuResources& gpu, int width, int height) {
    glViewport(0, 0, width, height);
    const Color& background = camera.backgroundColor;
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor:
            // The background's own alpha is ignored; the cleared colour is fully solid.
            glClearColor(background.r, background.g, background.b, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            // Keeps the picture already there but forgets its depth, so this camera draws over it.
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // Colour and depth both stay, so what was drawn earlier can still hide what this camera
        // draws.
        case CameraClearFlags::Nothing:
            break;
    }
    // A temporary, so the pass and the closures it stored are gone when the statement ends.
    CameraPass(engine, camera, gpu).Run();
}

}  // namespace engine::render
