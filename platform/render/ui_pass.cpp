/*
 * Walks the UI draw list in order and paints each graphic through the shared triangle batch. For
 * an item it sets the clip, works out the final colour, draws shadow and outline copies, and then
 * the graphic itself over them. Images, raw images and texts all end in DrawMesh, which moves
 * vertices from rect space through the model matrix and flushes at once. Depth testing is off, so
 * the order of drawing alone decides what covers what.
 */
#include "platform/render/ui_pass.h"

#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/image_geometry.h"
#include "platform/ui/outline.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine::render {
namespace {

using ui::DrawItem;

// A quad or mesh in a rect's local space, drawn through its local-to-world matrix.
struct Placement {
    Matrix4 model;
    Vector2 offset{0, 0};  // local units, for outline copies
};

class UiPass {
  public:
    // World units map to pixels with the origin at the bottom left: at 1280 by 720 the point (640,
    // 360) is the centre. The deep z range keeps tilted or z-shifted elements from being cut off.
    UiPass(Engine& engine, GpuResources& gpu, int width, int height)
        : engine_(engine),
          gpu_(gpu),
          viewProj_(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height),
                               -10000.0f, 10000.0f)) {}

    bool Run() {
        glDisable(GL_DEPTH_TEST);
        glUseProgram(gpu_.unlit.program.get());
        const auto items = ui::CollectDrawItems(engine_);
        for (const DrawItem& item : items)
            Draw(item);
        // The last item's clip would otherwise also cut whatever is drawn after the UI.
        glDisable(GL_SCISSOR_TEST);
        return !items.empty();
    }

  private:
    void Draw(const DrawItem& item) {
        SetClip(item);
        ui::Graphic& graphic = *item.graphic;
        Color color = Modulate(graphic.color, graphic.tint());
        if (graphic.material) color = Modulate(color, graphic.material->color());
        // Group alpha multiplies in last: a graphic at 0.5 in a group at 0.5 is drawn at 0.25. At
        // zero the return below skips the shadows and outlines too.
        color.a *= item.group.alpha;
        if (color.a <= 0) return;
        const Placement placement{graphic.rectTransform().localToWorldMatrix()};
        // Outlines turn up in this query as well, because they derive from Shadow; DrawEffect
        // tells them apart.
        for (const ui::Shadow* effect : graphic.gameObject().GetComponents<ui::Shadow>()) {
            if (effect->enabled()) DrawEffect(graphic, *effect, placement, color);
        }
        DrawGraphic(graphic, placement, color);
    }

    void SetClip(const DrawItem& item) {
        if (!item.clip) {
            glDisable(GL_SCISSOR_TEST);
            return;
        }
        glEnable(GL_SCISSOR_TEST);
        const Rect& clip = *item.clip;
        // The scissor box counts from the bottom left, like the projection, so the clip's y needs
        // no flip.
        glScissor(static_cast<GLint>(std::floor(clip.x)), static_cast<GLint>(std::floor(clip.y)),
                  static_cast<GLsizei>(std::ceil(clip.width)),
                  static_cast<GLsizei>(std::ceil(clip.height)));
    }

    // The graphic again behind itself: once for a shadow, offset diagonally four ways for an
    // outline.
    void DrawEffect(ui::Graphic& graphic, const ui::Shadow& shadow, const Placement& placement,
                    const Color& color) {
        Color effect = shadow.effectColor;
        // The alpha passed in already holds material and group alpha, so the effect fades along
        // with its graphic: 0.5 on a graphic at 0.4 gives 0.2.
        if (shadow.useGraphicAlpha) effect.a *= color.a;
        const Vector2 d = shadow.effectDistance;
        if (dynamic_cast<const ui::Outline*>(&shadow) == nullptr) {
            DrawGraphic(graphic, {placement.model, d}, effect);
            return;
        }
        // A distance of (1, -1) gives copies at (1, -1), (1, 1), (-1, -1) and (-1, 1), whatever
        // the signs set.
        for (Vector2 offset :
             {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
            DrawGraphic(graphic, {placement.model, offset}, effect);
        }
    }

    // The kind of graphic picks the mesh and texture; a graphic that is none of the three draws
    // nothing here.
    void DrawGraphic(ui::Graphic& graphic, const Placement& placement, const Color& color) {
        const Rect rect = graphic.rectTransform().rect();
        if (auto* text = dynamic_cast<ui::Text*>(&graphic)) {
            DrawText(*text, rect, placement, color);
        } else if (auto* image = dynamic_cast<ui::Image*>(&graphic)) {
            const ui::UiMesh mesh = ui::BuildImageMesh(*image, rect);
            // The sprite's texture wins over the material's. With neither, the null pointer makes
            // TextureCache::Get return its white texture, and the image becomes a plain coloured
            // area.
            const auto texture = image->sprite      ? image->sprite->texture
                                 : graphic.material ? graphic.material->mainTexture
                                                    : nullptr;
            DrawMesh(mesh, placement, color, gpu_.textures->Get(texture));
        } else if (auto* raw = dynamic_cast<ui::RawImage*>(&graphic)) {
            DrawMesh(ui::QuadMesh(rect, raw->uvRect), placement, color,
                     gpu_.textures->Get(raw->texture));
        }
    }

    void DrawMesh(const ui::UiMesh& mesh, const Placement& placement, const Color& color,
                  GLuint texture) {
        const Vector4 tint = ToVector(color);
        auto vertex = [&](uint32_t index) {
            const ui::UiVertex& v = mesh.vertices[index];
            // The offset is added before the matrix, so an effect's distance scales and turns with
            // the rect.
            const Vector2 local = v.position + placement.offset;
            return ColorVertex{Vector3(placement.model * Vector4(local, 0, 1)), tint, v.uv};
        };
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            gpu_.batch->AddTriangle(vertex(mesh.indices[i]), vertex(mesh.indices[i + 1]),
                                    vertex(mesh.indices[i + 2]));
        }
        // Flushing per mesh keeps the paint order and lets the next one use another texture or
        // clip.
        gpu_.batch->Flush(gpu_.unlit, viewProj_, texture);
    }

    void DrawText(const ui::Text& text, const Rect& rect, const Placement& placement,
                  const Color& color) {
        // Rasterise at the size the text has on screen, so it stays sharp at any canvas scale.
        const float scale = glm::length(Vector3(placement.model[0]));
        if (scale <= 0) return;
        const int align = HorizontalAlign(text.alignment);
        const TextKey key{text.text, static_cast<int>(std::lround(text.fontSize * scale)),
                          text.fontStyle, static_cast<int>(rect.width * scale), align};
        const TextImage* image = gpu_.texts->Get(key, engine_.time().frameCount);
        if (image == nullptr) return;
        // Back to local units, since DrawMesh applies the matrix again: an image 300 pixels wide
        // at scale 1.5 is 200 units.
        const float w = image->width / scale, h = image->height / scale;
        const float x = align == 0   ? rect.x
                        : align == 1 ? rect.x + (rect.width - w) / 2
                                     : rect.x + rect.width - w;
        // Anchors count along a row and then down: value 5 gives row 5 / 3 = 1 and column 5 % 3 =
        // 2, the middle right.
        const int row = static_cast<int>(text.alignment) / 3;  // 0 upper, 1 middle, 2 lower
        const float y = row == 0   ? rect.y + rect.height - h
                        : row == 1 ? rect.y + (rect.height - h) / 2
                                   : rect.y;
        // Glyph rows run top down.
        const ui::UiMesh quad = ui::QuadMesh({x, y, w, h}, {0, 1, 1, -1});
        DrawMesh(quad, placement, color, image->texture.get());
    }

    static int HorizontalAlign(ui::TextAnchor anchor) { return static_cast<int>(anchor) % 3; }

    Engine& engine_;
    GpuResources& gpu_;
    Matrix4 viewProj_;
};

}  // namespace

// A new pass per call takes the projection from the current size, so a resize needs no extra
// handling.
bool DrawCanvases(Engine& engine, GpuResources& gpu, int width, int height) {
    return UiPass(engine, gpu, width, height).Run();
}

}  // namespace engine::render
