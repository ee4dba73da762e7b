/*
 * Turns an Image's settings into triangles. BuildImageMesh chooses the shape: a sliced grid, one
 * plain quad, a quad cut along one axis, or a fan swept round the centre. Positions and texture
 * coordinates are cut by the same fractions, so a partly filled image loses part of its picture
 * instead of squeezing it. Each function builds its result from its arguments alone and keeps no
 * state between calls.
 */
#include "platform/ui/image_geometry.h"

#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// The part [x0, x1] × [y0, y1] (fractions) of a rect.
Rect Part(const Rect& r, float x0, float x1, float y0, float y1) {
    return {r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0), r.height * (y1 - y0)};
}

Vector2 At(const Rect& r, Vector2 fraction) {
    return {r.x + r.width * fraction.x, r.y + r.height * fraction.y};
}

// Shrinks `rect` to the sprite's aspect, keeping the pivot's place.
Rect FitAspect(const Rect& rect, const Sprite& sprite) {
    // The divisions below need sizes above zero; an empty rect or sprite is passed through
    // unchanged.
    if (sprite.rect.width <= 0 || sprite.rect.height <= 0 || rect.width <= 0 || rect.height <= 0) {
        return rect;
    }
    // The pivot is at (0, 0) in the rect's own space, so its fraction follows from the lower-left
    // corner: x = -25 with width 100 gives 0.25.
    const Vector2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    const float spriteRatio = sprite.rect.width / sprite.rect.height;
    Rect fitted = rect;
    // The sprite is relatively wider, so width is the limit. A 200x100 sprite in a 100x100 rect
    // centred on its pivot gets height 50, and y moves from -50 to -25.
    if (spriteRatio > rect.width / rect.height) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

UiMesh LinearFill(const Image& image, const Rect& rect, const Rect& uv) {
    const float f = image.fillAmount();
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    // Every method other than Horizontal that gets here is cut vertically.
    if (image.fillMethod == FillMethod::Horizontal) {
        const bool fromRight = image.fillOrigin == static_cast<int>(OriginHorizontal::Right);
        // The kept part touches the origin side: with f = 0.25 from the right it runs from 0.75 to
        // 1.
        x0 = fromRight ? 1 - f : 0;
        x1 = fromRight ? 1 : f;
    } else {
        const bool fromTop = image.fillOrigin == static_cast<int>(OriginVertical::Top);
        y0 = fromTop ? 1 - f : 0;
        y1 = fromTop ? 1 : f;
    }
    return QuadMesh(Part(rect, x0, x1, y0, y1), Part(uv, x0, x1, y0, y1));
}

// Where a ray from the centre at `angle` leaves the square [-1, 1]².
Vector2 SquareEdge(double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    // Dividing by the larger component puts that one at ±1, which is the square's edge: 45 degrees
    // gives (1, 1). The larger one is at least about 0.7, so this is never a division by zero.
    const double reach = std::max(std::abs(c), std::abs(s));
    return {static_cast<float>(c / reach), static_cast<float>(s / reach)};
}

UiMesh RadialFill(const Image& image, const Rect& rect, const Rect& uv) {
    constexpr double kQuarter = Mathf::PI / 2;
    // Angles grow counterclockwise from +x, so these point down, right, up and left.
    const double startAngles[] = {-kQuarter, 0, kQuarter, 2 * kQuarter};  // Origin360 order
    const double start = startAngles[std::clamp(image.fillOrigin, 0, 3)];
    // A clockwise fill is a negative sweep; an amount of 1 would be a full turn.
    const double sweep = image.fillAmount() * 4 * kQuarter * (image.fillClockwise ? -1 : 1);
    const double end = start + sweep;

    // The outline runs from the start ray through every square corner inside the sweep.
    std::vector<double> angles{start};
    const double low = std::min(start, end), high = std::max(start, end);
    std::vector<double> corners;
    // For amounts up to 1 the sweep stays between -5 and 6 quarter turns, and these corners reach
    // from -7.5 to 8.5, so none is missed.
    for (int k = -8; k <= 8; ++k) {
        const double corner = kQuarter / 2 + k * kQuarter;
        // Strict comparisons, because the start and end rays are added separately and a corner
        // lying on one would appear twice.
        if (corner > low && corner < high) corners.push_back(corner);
    }
    // Corners were collected in rising order; a negative sweep meets them falling, and the outline
    // would fold over itself otherwise.
    if (sweep < 0) std::reverse(corners.begin(), corners.end());
    angles.insert(angles.end(), corners.begin(), corners.end());
    angles.push_back(end);

    UiMesh mesh;
    const auto addVertex = [&](Vector2 square) {
        const Vector2 fraction = (square + Vector2{1, 1}) * 0.5f;
        mesh.vertices.push_back({At(rect, fraction), At(uv, fraction)});
    };
    addVertex({0, 0});
    for (double angle : angles)
        addVertex(SquareEdge(angle));
    // A fan around the centre, vertex 0. A clockwise quarter from the bottom has its two end rays
    // and one corner, so four vertices and two triangles.
    for (uint32_t i = 1; i + 1 < mesh.vertices.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {0, i, i + 1});
    }
    return mesh;
}

// Nine quads: the corners at the border's size (shrunk alike where the rect is too small for
// both borders), the edges stretched along one axis, the middle along both.
UiMesh SlicedMesh(const Sprite& sprite, const Rect& rect, const Rect& uv) {
    // Borders are in texture pixels; at 200 pixels per unit, 12 pixels become 6 units.
    const float unitsPerPixel = sprite.pixelsPerUnit > 0 ? 100 / sprite.pixelsPerUnit : 1;
    const Vector4 border = sprite.border * unitsPerPixel;
    const auto fit = [](float length, float low, float high) {
        const float sum = low + high;
        // Borders of 30 and 30 in a length of 40 get 2/3, so each becomes 20 and they meet without
        // overlapping.
        return sum > length && sum > 0 ? length / sum : 1.0f;
    };
    const float sx = fit(rect.width, border.x, border.z);
    const float sy = fit(rect.height, border.y, border.w);
    const float xs[] = {rect.x, rect.x + border.x * sx, rect.x + rect.width - border.z * sx,
                        rect.x + rect.width};
    const float ys[] = {rect.y, rect.y + border.y * sy, rect.y + rect.height - border.w * sy,
                        rect.y + rect.height};
    // Texture coordinates use the unshrunk pixel border, so a squeezed corner still shows its
    // whole picture.
    const float texelU = sprite.rect.width > 0 ? uv.width / sprite.rect.width : 0;
    const float texelV = sprite.rect.height > 0 ? uv.height / sprite.rect.height : 0;
    const float us[] = {uv.x, uv.x + sprite.border.x * texelU,
                        uv.x + uv.width - sprite.border.z * texelU, uv.x + uv.width};
    const float vs[] = {uv.y, uv.y + sprite.border.y * texelV,
                        uv.y + uv.height - sprite.border.w * texelV, uv.y + uv.height};
    UiMesh mesh;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            mesh.vertices.push_back({{xs[column], ys[row]}, {us[column], vs[row]}});
    }
    for (uint32_t row = 0; row < 3; ++row) {
        for (uint32_t column = 0; column < 3; ++column) {
            // The lower-left vertex of this cell in rows of four. Row 1, column 2 gives 6, with 10
            // above it and 7 to its right; the winding matches QuadMesh.
            const uint32_t corner = row * 4 + column;
            mesh.indices.insert(mesh.indices.end(),
                                {corner, corner + 4, corner + 5, corner + 5, corner + 1, corner});
        }
    }
    return mesh;
}

}  // namespace

UiMesh QuadMesh(const Rect& rect, const Rect& uv) {
    UiMesh mesh;
    mesh.vertices = {
        {{rect.x, rect.y}, {uv.x, uv.y}},
        {{rect.x, rect.y + rect.height}, {uv.x, uv.y + uv.height}},
        {{rect.x + rect.width, rect.y + rect.height}, {uv.x + uv.width, uv.y + uv.height}},
        {{rect.x + rect.width, rect.y}, {uv.x + uv.width, uv.y}},
    };
    mesh.indices = {0, 1, 2, 2, 3, 0};
    return mesh;
}

Rect SpriteUv(const Sprite* sprite) {
    if (sprite == nullptr || sprite->texture == nullptr || sprite->texture->width() <= 0 ||
        sprite->texture->height() <= 0) {
        return {0, 0, 1, 1};
    }
    // Pixels to fractions of the texture: x = 64 and width 32 in a 256 pixel texture give 0.25 and
    // 0.125.
    const auto width = static_cast<float>(sprite->texture->width());
    const auto height = static_cast<float>(sprite->texture->height());
    return {sprite->rect.x / width, sprite->rect.y / height, sprite->rect.width / width,
            sprite->rect.height / height};
}

UiMesh BuildImageMesh(const Image& image, const Rect& rect) {
    const Rect drawn = image.preserveAspect && image.sprite ? FitAspect(rect, *image.sprite) : rect;
    const Rect uv = SpriteUv(image.sprite.get());
    // Slicing takes the full rect, so preserveAspect has no effect here. Without a sprite there
    // are no borders, and the image falls through to a plain quad.
    if (image.type == ImageType::Sliced && image.sprite) return SlicedMesh(*image.sprite, rect, uv);
    if (image.type != ImageType::Filled) return QuadMesh(drawn, uv);
    if (image.fillAmount() <= 0) return {};
    if (image.fillMethod == FillMethod::Radial360) {
        // A full circle is just the quad, so RadialFill only sees amounts between 0 and 1.
        return image.fillAmount() >= 1 ? QuadMesh(drawn, uv) : RadialFill(image, drawn, uv);
    }
    return LinearFill(image, drawn, uv);
}

}  // namespace engine::ui
