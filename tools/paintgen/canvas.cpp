/*
 * Holds a picture as float RGB pixels and draws soft-edged shapes into it. Circles, glows,
 * polygons and ridges work out a coverage per pixel and pass alpha times coverage to Blend, which
 * clips to the canvas and mixes the new colour over the old. Rectangles are drawn as polygons and
 * strokes as rows of circles, so a change to those two reaches them as well. Colours may leave the
 * range 0 to 1 while painting; ToRgba8 clamps them when it makes bytes.
 */
#include "tools/paintgen/canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tools::paintgen {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Counts the edges that a ray to the right of the point crosses; an odd number means inside. An
// edge counts just when its ends lie on different sides of y, which also skips level edges and so
// keeps the division away from zero.
bool Inside(const std::vector<Point>& polygon, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Color Scale(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}
Color FromHex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f};
}

// Stops must be in ascending order of position, as the first one at or beyond t ends the search.
// Values of t outside the stops take the nearest end colour.
Color SampleGradient(const std::vector<GradientStop>& stops, float t) {
    assert(!stops.empty() && "a gradient needs at least one stop");
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            float span = stops[i].at - stops[i - 1].at;
            float local = span > 0 ? (t - stops[i - 1].at) / span : 1.0f;
            // Smoothstep between stops hides the kinks of a piecewise-linear ramp.
            local = local * local * (3 - 2 * local);
            return Mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {
    assert(width > 0 && height > 0 && "a canvas needs a size");
}

void Canvas::Blend(int x, int y, Color c, float alpha) {
    // Shapes may reach past the border, because pixels outside the canvas are ignored here.
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0) return;
    Color& p = pixels_[Index(x, y)];
    p = Mix(p, c, std::min(alpha, 1.0f));
}

void Canvas::FillVertical(const std::vector<GradientStop>& stops) {
    for (int y = 0; y < height_; ++y) {
        Color c = SampleGradient(stops, (y + 0.5f) / height_);
        for (int x = 0; x < width_; ++x)
            Set(x, y, c);
    }
}

void Canvas::FillCircle(Point centre, float radius, Color c, float alpha, float feather) {
    float reach = radius + feather;
    int x0 = static_cast<int>(std::floor(centre.x - reach)),
        x1 = static_cast<int>(std::ceil(centre.x + reach));
    int y0 = static_cast<int>(std::floor(centre.y - reach)),
        y1 = static_cast<int>(std::ceil(centre.y + reach));
    for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
            float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y);
            // Coverage is 0.5 exactly on the radius and fades over one feather width: radius 10
            // with feather 2 is solid up to 9 and gone at 11. The lower bound of 0.01 allows a
            // feather of 0.
            float coverage = Clamp01((radius - d) / std::max(feather, 0.01f) + 0.5f);
            Blend(x, y, c, alpha * coverage);
        }
    }
}

void Canvas::Glow(Point centre, float radius, Color c, float alpha) {
    int x0 = static_cast<int>(centre.x - radius), x1 = static_cast<int>(centre.x + radius);
    int y0 = static_cast<int>(centre.y - radius), y1 = static_cast<int>(centre.y + radius);
    for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
            float d = std::hypot(x + 0.5f - centre.x, y + 0.5f - centre.y) / radius;
            // The square makes the light fall off quickly: halfway out, a quarter of alpha is
            // left.
            if (d < 1) Blend(x, y, c, alpha * (1 - d) * (1 - d));
        }
    }
}

void Canvas::FillPolygon(const std::vector<Point>& points, Color c, float alpha) {
    if (points.size() < 3) return;
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Point& p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    for (int y = std::max(0, static_cast<int>(minY));
         y <= std::min(height_ - 1, static_cast<int>(maxY)); ++y) {
        for (int x = std::max(0, static_cast<int>(minX));
             x <= std::min(width_ - 1, static_cast<int>(maxX)); ++x) {
            // Tests 16 points in the pixel, so an edge that leaves 8 of them inside gets half of
            // alpha.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx)
                    hits += Inside(points, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
            }
            if (hits) Blend(x, y, c, alpha * hits / 16.0f);
        }
    }
}

void Canvas::FillBelow(const std::vector<float>& ridge, Color c, float alpha) {
    assert(ridge.size() == static_cast<size_t>(width_) && "a ridge has one height per column");
    for (int x = 0; x < width_; ++x) {
        float top = ridge[static_cast<size_t>(x)];
        for (int y = std::max(0, static_cast<int>(std::floor(top))); y < height_; ++y) {
            // Softens the row the ridge passes through: a top of 10.25 gives row 10 a coverage of
            // 0.75 and the rows below it 1.
            Blend(x, y, c, alpha * Clamp01(y + 1.0f - top));
        }
    }
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Color c, float alpha) {
    FillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, c, alpha);
}

// Stamps circles from a to b, their size running from width to width * taper. Length 34 and width
// 11 give 8 steps, so 9 stamps. The stamp alpha is chosen so that up to four layers on one spot
// add up to alpha: for 0.8 and four layers it is about 0.33, since 0.67 to the fourth power leaves
// 0.2.
void Canvas::Stroke(Point a, Point b, float width, Color c, float alpha, float taper) {
    float length = std::hypot(b.x - a.x, b.y - a.y);
    // At least one step, because the count is a divisor below; a stroke of no length still leaves
    // a dot.
    int stamps = std::max(1, static_cast<int>(length / std::max(1.0f, width * 0.35f)));
    // Each stamp adds only a little, so overlapping stamps build the stroke's body evenly.
    float stampAlpha = 1 - std::pow(1 - alpha, 1.0f / std::min(stamps, 4));
    for (int i = 0; i <= stamps; ++i) {
        float t = static_cast<float>(i) / stamps;
        float radius = 0.5f * width * (1 + (taper - 1) * t);
        FillCircle({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, radius, c, stampAlpha, 1.2f);
    }
}

std::vector<uint8_t> Canvas::ToRgba8() const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 4);
    // The NaN test has to come before the clamp and rounding, since a clamp lets NaN through and
    // it has no byte value.
    auto byte = [](float v) {
        assert(!std::isnan(v) && "a painting style produced a NaN colour; clamp its ramp inputs");
        return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
    };
    for (const Color& p : pixels_)
        out.insert(out.end(), {byte(p.r), byte(p.g), byte(p.b), 255});
    return out;
}

}  // namespace tools::paintgen
