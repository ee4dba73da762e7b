#pragma once
// The generative painting styles. Each paints the whole canvas from a look and a seed.

#include <cstdint>
#include <vector>

#include "tools/paintgen/canvas.h"

namespace tools::paintgen {

// Layered hills under a sky: far layers faint and jagged, near ones dark and rolling.
struct HillsLook {
    std::vector<GradientStop> sky;
    Color sun;
    Point sunAt;  // fractions of the canvas
    float sunRadius = 40;
    Color farHill, nearHill, haze;
    int layers = 5;
    float horizon = 0.45f;  // fraction of the height where the farthest ridge sits
    float mist = 0.5f;      // valley mist below each ridge, 0..1
    bool stars = false;
    bool lake = false;  // a still lake mirrors the lowest fifth
};
void PaintHills(Canvas& canvas, const HillsLook& look, uint64_t seed);

// Open water under a low sun (or moon), with a glitter path and drawn wavelets.
struct SeaLook {
    std::vector<GradientStop> sky;
    Color sun;
    float sunX = 0.5f;
    float sunRadius = 50;
    float horizon = 0.55f;
    Color waterNear, waterFar, glitter;
    bool harbour = false;  // a dark shore with lit windows and their reflections
};
void PaintSea(Canvas& canvas, const SeaLook& look, uint64_t seed);

// Night sky with aurora curtains over a mountain lake.
void PaintAurora(Canvas& canvas, uint64_t seed);

// Soft-edged stacked colour blocks on a ground colour.
struct FieldLook {
    Color ground;
    std::vector<Color> blocks;  // top to bottom
};
void PaintColourField(Canvas& canvas, const FieldLook& look, uint64_t seed);

// Geometric compositions over a palette (the first colour is the ground).
void PaintBauhaus(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed);
void PaintCircles(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed);
void PaintGrid(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed);
void PaintMosaic(Canvas& canvas, const std::vector<Color>& palette, uint64_t seed);

// Fields of short brush strokes following a flow, coloured by an underlying scene.
enum class BrushScene { Wheat, Pond, Grove };
void PaintBrushField(Canvas& canvas, BrushScene scene, uint64_t seed);

}  // namespace tools::paintgen
