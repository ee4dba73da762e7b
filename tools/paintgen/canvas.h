#pragma once
// A floating-point RGB picture with the few drawing operations the painting styles need.
// All shapes are anti-aliased by coverage, so edges stay clean at 1024 x 662.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tools::paintgen {

struct Color {
    float r = 0, g = 0, b = 0;
};

Color Mix(Color a, Color b, float t);
Color Scale(Color c, float f);
Color FromHex(uint32_t rgb);  // 0xRRGGBB

struct Point {
    float x, y;
};

struct GradientStop {
    float at;  // 0 top .. 1 bottom (or along the gradient's axis)
    Color color;
};
Color SampleGradient(const std::vector<GradientStop>& stops, float t);

class Canvas {
  public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color Get(int x, int y) const { return pixels_[Index(x, y)]; }
    void Set(int x, int y, Color c) { pixels_[Index(x, y)] = c; }
    // Mixes `c` into the pixel with weight `alpha`; pixels outside are skipped.
    void Blend(int x, int y, Color c, float alpha);

    void FillVertical(const std::vector<GradientStop>& stops);
    // A disc with a soft rim `feather` pixels wide.
    void FillCircle(Point centre, float radius, Color c, float alpha, float feather = 1.0f);
    // A radial glow: alpha falls from `alpha` at the centre to 0 at `radius`.
    void Glow(Point centre, float radius, Color c, float alpha);
    // Even-odd filled polygon, 4 x 4 supersampled at the edges.
    void FillPolygon(const std::vector<Point>& points, Color c, float alpha);
    // Everything below the curve `ridge` (one y per column) in `c`, the edge anti-aliased.
    void FillBelow(const std::vector<float>& ridge, Color c, float alpha);
    void FillRect(float x0, float y0, float x1, float y1, Color c, float alpha);
    // A stroke of round stamps from `a` to `b`, its width tapering to `taper` at the end.
    void Stroke(Point a, Point b, float width, Color c, float alpha, float taper = 1.0f);

    // RGBA8, rows from the top, fully opaque.
    std::vector<uint8_t> ToRgba8() const;

  private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace tools::paintgen
