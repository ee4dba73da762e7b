/*
 * Paints abstract pictures on a caller's Canvas: soft blocks, geometric forms, circles, a divided
 * grid and a mosaic. Each painter starts its own Rng from the seed, so its random draws repeat,
 * and adding or moving a draw changes those after it. Shapes are laid from back to front, since
 * later paint covers earlier. Where a palette is passed, entry 0 is the ground and the random or
 * cycling picks start at entry 1, so it needs at least two entries.
 */
#include <algorithm>
#include <cmath>

#include "tools/common/rng.h"
#include "tools/paintgen/noise.h"
#include "tools/paintgen/styles.h"

namespace tools::paintgen {
namespace {

constexpr float kPi = 3.14159265f;
const Color kInk{0.08f, 0.08f, 0.1f};

// Eases from 0 at edge0 to 1 at edge1 with a level start and finish; the midpoint gives 0.5. The
// edges must differ, because their distance is the divisor.
float Smooth(float edge0, float edge1, float v) {
    float t = std::clamp((v - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The centre comes first, so the closed polygon is a pie slice, with segments + 1 points along the
// rim. As y grows downward, angles from pi to 2 pi trace the upper half.
std::vector<Point> Arc(Point centre, float radius, float from, float to, int segments) {
    std::vector<Point> points{centre};
    for (int i = 0; i <= segments; ++i) {
        float a = from + (to - from) * i / segments;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

}  // namespace

void PaintColourField(Canvas& canvas, const FieldLook& look, uint64_t seed) {
    Rng rng(seed);
    Noise noise(seed ^ 0xF1E1D);
    int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float n = noise.Fbm(x * 0.004f, y * 0.004f, 4);
            canvas.Set(x, y, Scale(look.ground, 0.92f + 0.08f * n));
        }
    }
    float margin = w * 0.08f, gap = h * 0.05f;
    std::vector<float> weights;
    float total = 0;
    for (size_t i = 0; i < look.blocks.size(); ++i) {
        weights.push_back(static_cast<float>(rng.Range(0.6, 1.6)));
        total += weights.back();
    }
    // The height left after a gap at the top, at the bottom and between blocks. With h = 1000 and
    // three blocks the gap is 50 and 800 remains; weights 1, 1 and 2 would share it as 200, 200
    // and 400.
    float usable = h - 2 * gap - gap * (look.blocks.size() - 1);
    float top = gap;
    for (size_t i = 0; i < look.blocks.size(); ++i) {
        float bottom = top + usable * weights[i] / total;
        float feather = 16;
        // The 40 extra rows on either side leave room for the feather and the wobble to spill past
        // the block.
        for (int y = std::max(0, static_cast<int>(top - 40));
             y < std::min(h, static_cast<int>(bottom + 40)); ++y) {
            for (int x = 0; x < w; ++x) {
                float wobble = 9 * noise.Fbm(x * 0.02f + i * 13, y * 0.02f, 3);
                // The distance to the nearest edge, positive inside the block, with noise added so
                // the edge wanders. On the shifted edge Smooth gives 0.5, so alpha there is 0.465.
                float inside = std::min({x - margin, w - margin - x, y - top, bottom - y}) + wobble;
                float alpha = Smooth(-feather, feather, inside) * 0.93f;
                float shade = 0.9f + 0.12f * noise.Fbm(x * 0.006f + 50 + i, y * 0.012f, 4);
                canvas.Blend(x, y, Scale(look.blocks[i], shade), alpha);
            }
        }
        top = bottom + gap;
    }
}

void PaintBauhaus(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed) {
    Rng rng(seed);
    int w = canvas.Width(), h = canvas.Height();
    canvas.FillVertical({{0, palette[0]}, {1, Scale(palette[0], 0.93f)}});
    // Cycles through the entries after the ground: with five entries, i = 4 wraps to 1 + 4 % 4 =
    // 1.
    auto colour = [&](int i) {
        return palette[static_cast<size_t>(1 + i % (static_cast<int>(palette.size()) - 1))];
    };
    // Large forms first, a sun and its half, then the lines and small accents on top.
    canvas.FillCircle({w * 0.66f, h * 0.42f}, h * 0.3f, colour(0), 1.0f, 1.5f);
    canvas.FillPolygon(Arc({w * 0.3f, h * 0.72f}, h * 0.26f, kPi, 2 * kPi, 64), colour(1), 1.0f);
    canvas.FillPolygon({{w * 0.1f, h * 0.9f}, {w * 0.42f, h * 0.9f}, {w * 0.26f, h * 0.5f}},
                       colour(2), 0.92f);
    canvas.FillRect(w * 0.52f, h * 0.62f, w * 0.9f, h * 0.72f, kInk, 1.0f);
    canvas.FillRect(w * 0.78f, h * 0.1f, w * 0.82f, h * 0.9f, colour(3), 1.0f);
    canvas.Stroke({w * 0.05f, h * 0.2f}, {w * 0.6f, h * 0.08f}, 6, kInk, 1.0f);
    canvas.Stroke({w * 0.45f, h * 0.95f}, {w * 0.95f, h * 0.3f}, 3, kInk, 1.0f);
    // Darkens the right half of the first circle. Coming this late, it also tints the bars and
    // lines that cross that half.
    canvas.FillPolygon(Arc({w * 0.66f, h * 0.42f}, h * 0.3f, -kPi / 2, kPi / 2, 64),
                       Scale(colour(0), 0.8f), 0.55f);
    for (int i = 0; i < 7; ++i) {
        canvas.FillCircle({w * (0.12f + 0.05f * i), h * 0.32f}, 9 + 3 * (i % 3),
                          i % 2 ? kInk : colour(i), 1.0f);
    }
    for (int i = 0; i < 5; ++i) {
        float x = static_cast<float>(rng.Range(0.05, 0.95)) * w,
              y = static_cast<float>(rng.Range(0.05, 0.95)) * h;
        canvas.FillCircle({x, y}, static_cast<float>(rng.Range(10, 28)), colour(i + 2), 0.9f);
    }
}

void PaintCircles(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed) {
    Rng rng(seed);
    int w = canvas.Width(), h = canvas.Height();
    canvas.FillVertical({{0, palette[0]}, {1, Mix(palette[0], kInk, 0.4f)}});
    auto colour = [&]() {
        return palette[static_cast<size_t>(1 + rng.Below(static_cast<int>(palette.size()) - 1))];
    };
    canvas.Glow({w * 0.4f, h * 0.45f}, h * 0.7f, Scale(palette[1], 0.7f), 0.35f);
    // Circles keep their distance from one another, so the picture stays balanced.
    std::vector<Point> centres;
    std::vector<float> radii;
    // Tries random places and drops those that crowd a circle already kept. The limit of 400 tries
    // ends the loop when the canvas is full, so there may be fewer than 14 circles.
    for (int attempt = 0; attempt < 400 && centres.size() < 14; ++attempt) {
        Point c{static_cast<float>(rng.Range(0.08, 0.92)) * w,
                static_cast<float>(rng.Range(0.1, 0.9)) * h};
        // The three large circles are placed first, while there is still room for them.
        float r = static_cast<float>(centres.size() < 3 ? rng.Range(100, 150) : rng.Range(18, 70));
        bool clear = true;
        for (size_t i = 0; i < centres.size(); ++i) {
            // The factor 0.8 allows a slight overlap: radii 100 and 50 need more than 120 between
            // centres, not 150.
            clear =
                clear && std::hypot(c.x - centres[i].x, c.y - centres[i].y) > 0.8f * (r + radii[i]);
        }
        if (!clear) continue;
        centres.push_back(c);
        radii.push_back(r);
    }
    int colours = static_cast<int>(palette.size()) - 1;
    for (size_t i = 0; i < centres.size(); ++i) {
        canvas.Glow(centres[i], radii[i] * 1.6f, colour(), 0.25f);
        int first = rng.Below(colours);
        for (int ring = 0; ring < 3; ++ring) {
            // Steps two entries per ring so that neighbouring rings tend to differ. With four
            // colours and first = 1, the rings take entries 2, 4 and 2.
            Color c = palette[static_cast<size_t>(1 + (first + ring * 2) % colours)];
            canvas.FillCircle(centres[i], radii[i] * (1 - 0.3f * ring), c, ring == 0 ? 0.8f : 0.92f,
                              1.5f);
        }
    }
    for (int i = 0; i < 9; ++i) {
        Point a{static_cast<float>(rng.Range(0, w)), static_cast<float>(rng.Range(0, h))};
        float angle = static_cast<float>(rng.Range(0, kPi));
        float length = static_cast<float>(rng.Range(150, 500));
        canvas.Stroke(a, {a.x + length * std::cos(angle), a.y + length * std::sin(angle)},
                      static_cast<float>(rng.Range(1.5, 4)), Mix(palette.back(), {1, 1, 1}, 0.5f),
                      0.85f);
    }
    // A small checkerboard, the one square thing among the circles.
    float cx = w * 0.8f, cy = h * 0.78f, cell = 14;
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            Color c = (i + j) % 2 ? kInk : Mix(palette[1], {1, 1, 1}, 0.6f);
            canvas.FillRect(cx + i * cell, cy + j * cell, cx + (i + 1) * cell, cy + (j + 1) * cell,
                            c, 1.0f);
        }
    }
}

namespace {

struct Cell {
    float x0, y0, x1, y1;
};

// Cuts a cell in two again and again and collects the uncut pieces, which together cover the
// starting cell without overlap. Cutting stops at depth 0, when both sides are under 140, or by a
// one in four chance once depth is below 3. From depth 5 that means at most 32 pieces. The chance
// is drawn last, and just when the other tests leave it open, so reordering the condition changes
// the picture.
void Split(const Cell& cell, int depth, Rng& rng, std::vector<Cell>& out) {
    float width = cell.x1 - cell.x0, height = cell.y1 - cell.y0;
    if (depth == 0 || (width < 140 && height < 140) || (depth < 3 && rng.Chance(0.25))) {
        out.push_back(cell);
        return;
    }
    // Cuts across the longer side three times in four, which holds back long slivers.
    bool vertical = width > height ? rng.Chance(0.75) : rng.Chance(0.25);
    float t = static_cast<float>(rng.Range(0.3, 0.7));
    if (vertical) {
        float x = cell.x0 + width * t;
        Split({cell.x0, cell.y0, x, cell.y1}, depth - 1, rng, out);
        Split({x, cell.y0, cell.x1, cell.y1}, depth - 1, rng, out);
    } else {
        float y = cell.y0 + height * t;
        Split({cell.x0, cell.y0, cell.x1, y}, depth - 1, rng, out);
        Split({cell.x0, y, cell.x1, cell.y1}, depth - 1, rng, out);
    }
}

}  // namespace

void PaintGrid(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed) {
    Rng rng(seed);
    Noise noise(seed ^ 0x6);
    int w = canvas.Width(), h = canvas.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            canvas.Set(x, y, Scale(palette[0], 0.96f + 0.04f * noise.Fbm(x * 0.01f, y * 0.01f, 3)));
    }
    std::vector<Cell> cells;
    Split({0, 0, static_cast<float>(w), static_cast<float>(h)}, 5, rng, cells);
    // Fills go down before any line, since a fill reaches the cell's edges and would cover half of
    // a line's width.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (rng.Chance(0.4)) {
            const Cell& c = cells[i];
            Color fill =
                palette[static_cast<size_t>(1 + rng.Below(static_cast<int>(palette.size()) - 1))];
            canvas.FillRect(c.x0, c.y0, c.x1, c.y1, fill, 1.0f);
        }
    }
    // Each cell draws just its top and left edges, because its right and bottom edges are the left
    // and top of its neighbours. The canvas's own right and bottom borders get no line.
    for (const Cell& c : cells) {
        float line = 7;
        canvas.FillRect(c.x0 - line / 2, c.y0 - line / 2, c.x1 + line / 2, c.y0 + line / 2, kInk,
                        1.0f);
        canvas.FillRect(c.x0 - line / 2, c.y0 - line / 2, c.x0 + line / 2, c.y1 + line / 2, kInk,
                        1.0f);
    }
}

void PaintMosaic(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed) {
    Rng rng(seed);
    Noise noise(seed ^ 0x3A1);
    int w = canvas.Width(), h = canvas.Height();
    constexpr int kCell = 46;
    // The 2 extra cover the partly visible cell and at least one cell beyond the border, so pixels
    // near the right and bottom have seeds on both sides.
    int columns = w / kCell + 2, rows = h / kCell + 2;
    std::vector<Point> seeds;
    std::vector<Color> colours;
    Point centre{w * 0.5f, h * 0.5f};
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // One seed per cell, kept off the cell's edges. They are stored row by row, which the
            // lookup j * columns + i below relies on.
            Point p{(i + static_cast<float>(rng.Range(0.1, 0.9))) * kCell,
                    (j + static_cast<float>(rng.Range(0.1, 0.9))) * kCell};
            seeds.push_back(p);
            // Rings of colour around the centre, broken up by noise, like a rose window.
            float d = std::hypot(p.x - centre.x, p.y - centre.y) / (h * 0.5f);
            float pick = d * 2.2f + 0.8f * noise.At(p.x * 0.01f, p.y * 0.01f);
            // Noise can push pick below zero near the centre, so abs folds band -1 onto band 1
            // before the cast to an unsigned type. With five palette entries, pick = 5.3 gives 5 %
            // 4 = 1, which is palette[2].
            size_t index = static_cast<size_t>(std::abs(static_cast<int>(std::floor(pick)))) %
                           (palette.size() - 1);
            colours.push_back(
                Mix(palette[1 + index], {1, 1, 1}, static_cast<float>(rng.Range(0, 0.2))));
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int ci = x / kCell, cj = y / kCell;
            float best = 1e9f, second = 1e9f;
            size_t bestIndex = 0;
            // Two cells each way are enough to find the nearest seed: the pixel's own cell has one
            // within about 1.3 cell widths, while seeds outside this block are more than 2 away.
            for (int dj = -2; dj <= 2; ++dj) {
                for (int di = -2; di <= 2; ++di) {
                    int i = ci + di, j = cj + dj;
                    if (i < 0 || j < 0 || i >= columns || j >= rows) continue;
                    size_t k = static_cast<size_t>(j * columns + i);
                    float d = std::hypot(seeds[k].x - x, seeds[k].y - y);
                    if (d < best)
                        second = best, best = d, bestIndex = k;
                    else if (d < second)
                        second = d;
                }
            }
            // The two nearest distances are equal on the border between panes. A difference up to
            // 2 gives pure palette[0], 4 or more pure glass, and 3 an even mix.
            float lead = Smooth(2.0f, 4.0f, second - best);
            Color glass = Scale(colours[bestIndex], 1.08f - 0.25f * std::min(1.0f, best / kCell));
            canvas.Set(x, y, Mix(palette[0], glass, lead));
        }
    }
}

}  // namespace tools::paintgen
