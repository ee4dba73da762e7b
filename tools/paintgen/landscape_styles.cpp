/*
 * Paints hills, sea and aurora scenes from back to front, so that nearer land and water cover what
 * was drawn before them. A Noise field gives the smooth shapes, such as ridge lines held as one y
 * per column, while an Rng scatters the small items, such as stars, lamps and wavelets. Both start
 * from the painting's seed. The steps share one canvas and one Rng, so moving a step changes what
 * it covers, and an extra random draw shifts the values of the draws after it.
 */
#include <algorithm>
#include <cmath>

#include "tools/common/rng.h"
#include "tools/paintgen/noise.h"
#include "tools/paintgen/styles.h"

namespace tools::paintgen {
namespace {

void Stars(Canvas& canvas, Rng& rng, int count, float maxY) {
    for (int i = 0; i < count; ++i) {
        // Rows count downward from the top, so maxY is the lowest point a star may have; callers
        // pass a height at or above the horizon or waterline.
        Point at{static_cast<float>(rng.Range(0, canvas.Width())),
                 static_cast<float>(rng.Range(0, maxY))};
        // The upper size limit is itself drawn first: about one star in twelve may grow to 1.8,
        // the rest stop at 1.0.
        float size = static_cast<float>(rng.Range(0.4, rng.Chance(0.08) ? 1.8 : 1.0));
        canvas.FillCircle(at, size, {1, 1, 0.95f}, static_cast<float>(rng.Range(0.3, 0.9)));
    }
}

void Sun(Canvas& canvas, Point at, float radius, Color c) {
    // The wide, faint glow goes down first, then the tighter one, then the opaque disc, which
    // would be tinted by the glows if it came before them. A radius of 34 gives glows of 204 and
    // about 75 pixels.
    canvas.Glow(at, radius * 6, c, 0.35f);
    canvas.Glow(at, radius * 2.2f, c, 0.5f);
    canvas.FillCircle(at, radius, Mix(c, {1, 1, 1}, 0.35f), 1.0f, 1.5f);
}

std::vector<float> Ridge(const Noise& noise, int width, float base, float amplitude,
                         float frequency, int octaves, float offset) {
    std::vector<float> ridge(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        // The offset moves the sample point along both noise axes, so ridges with different
        // offsets get unrelated outlines from the same field.
        float n = noise.Fbm(x * frequency + offset, offset * 0.37f, octaves);
        // Noise of -1 to 1 puts the ridge between 0.1 amplitude below `base` and 1.1 amplitudes
        // above it; subtracting raises it because y grows downward.
        ridge[static_cast<size_t>(x)] = base - amplitude * (0.5f + 0.6f * n);
    }
    return ridge;
}

// Mist that thickens with depth below a ridge, so each layer fades into the one behind.
void ValleyMist(Canvas& canvas, const std::vector<float>& ridge, Color haze, float strength,
                float depth) {
    for (int x = 0; x < canvas.Width(); ++x) {
        float top = ridge[static_cast<size_t>(x)];
        // The ridge may rise above the picture, so the first row is held at 0.
        for (int y = std::max(0, static_cast<int>(top)); y < canvas.Height(); ++y) {
            // Squaring t keeps the crest crisp: with strength 0.6 the mist is 0.15 at half of
            // `depth` and reaches 0.6 at full depth, where it stays.
            float t = std::min(1.0f, (y - top) / depth);
            canvas.Blend(x, y, haze, strength * t * t);
        }
    }
}

// Mirrors everything above `waterline` into the water below, with ripples and a tint.
void Reflect(Canvas& canvas, float waterline, Color tint, const Noise& noise) {
    int line = static_cast<int>(waterline);
    for (int y = line; y < canvas.Height(); ++y) {
        float depth = static_cast<float>(y - line) / (canvas.Height() - line);
        for (int x = 0; x < canvas.Width(); ++x) {
            // The noise changes slowly along x and quickly along y, so neighbouring columns shift
            // together while rows slip apart. The shift grows from 0 at the waterline to nearly 6
            // pixels at the bottom.
            float ripple = 6 * depth * noise.At(x * 0.01f, y * 0.25f);
            int sx = std::clamp(static_cast<int>(x + ripple), 0, canvas.Width() - 1);
            // Row `line` copies row `line - 1`, the next copies `line - 2`, and so on. The source
            // rows lie above the line, so the loop never mirrors its own output; the clamp repeats
            // the top row when the water is taller than the picture above it.
            int sy = std::clamp(2 * line - y - 1, 0, canvas.Height() - 1);
            canvas.Set(x, y, Mix(canvas.Get(sx, sy), tint, 0.3f + 0.3f * depth));
        }
    }
    // This pale shoreline has to follow the loop, which overwrites the same row.
    for (int x = 0; x < canvas.Width(); ++x)
        canvas.Blend(x, line, {1, 1, 1}, 0.15f);
}

}  // namespace

void PaintHills(Canvas& canvas, const HillsLook& look, uint64_t seed) {
    Rng rng(seed);
    Noise noise(seed ^ 0x5EED);
    int w = canvas.Width(), h = canvas.Height();
    canvas.FillVertical(look.sky);
    if (look.stars) Stars(canvas, rng, 420, h * look.horizon);
    Sun(canvas, {look.sunAt.x * w, look.sunAt.y * h}, look.sunRadius, look.sun);

    float bottom = look.lake ? h * 0.8f : h * 1.02f;
    for (int i = 0; i < look.layers; ++i) {
        // A single layer counts as the nearest one, which also avoids dividing 0 by 0.
        float t = look.layers > 1 ? static_cast<float>(i) / (look.layers - 1) : 1.0f;
        // At height 662 and horizon 0.5 without a lake, the farthest base is 331 and the nearest
        // about 599.
        float base = h * look.horizon + (bottom - h * look.horizon) * std::pow(t, 1.1f) * 0.78f;
        float amplitude = h * (0.22f - 0.12f * t);
        float frequency = 0.006f - 0.0035f * t;
        // With five layers the octaves run 6, 6, 5, 4, 3, so detail fades toward the viewer.
        int octaves = 6 - static_cast<int>(3 * t);
        // Adding half the amplitude cancels the 0.5 inside Ridge, so the outline swings evenly
        // around `base`, by up to 0.6 amplitude each way.
        std::vector<float> ridge =
            Ridge(noise, w, base + amplitude * 0.5f, amplitude, frequency, octaves, 31.0f * i + 3);
        Color colour = Mix(Mix(look.farHill, look.nearHill, t), look.haze, 0.55f * (1 - t));
        canvas.FillBelow(ridge, colour, 1.0f);
        // The nearest layer gets no mist, as no further layer stands in front of it.
        if (i + 1 < look.layers)
            ValleyMist(canvas, ridge, look.haze, look.mist * (1 - 0.5f * t), h * 0.25f);
    }
    // The reflection copies finished pixels, so it has to come after the last hill.
    if (look.lake) Reflect(canvas, bottom, Scale(look.haze, 0.55f), noise);
}

void PaintSea(Canvas& canvas, const SeaLook& look, uint64_t seed) {
    Rng rng(seed);
    Noise noise(seed ^ 0x5EA);
    int w = canvas.Width(), h = canvas.Height();
    float horizon = h * look.horizon;
    canvas.FillVertical(look.sky);
    if (look.harbour) Stars(canvas, rng, 260, horizon * 0.8f);
    // Without the harbour the centre is 0.6 radii above the horizon, so the water painted next
    // hides the bottom of the disc. With radius 46 that is 27.6 pixels up and 18.4 pixels hidden.
    // The harbour lifts it 4.5 radii, clear of the horizon.
    Point sunAt{look.sunX * w, horizon - look.sunRadius * (look.harbour ? 4.5f : 0.6f)};
    Sun(canvas, sunAt, look.sunRadius, look.sun);

    for (int y = static_cast<int>(horizon); y < h; ++y) {
        float depth = std::max(
            0.0f, (y - horizon) / (h - horizon));  // the first row starts above the horizon
        // The square root needs the depth held at 0 or more, and it spends half the colour change
        // on the first quarter of the water.
        Color water = Mix(look.waterFar, look.waterNear, std::sqrt(depth));
        for (int x = 0; x < w; ++x)
            canvas.Set(x, y, water);
    }
    if (look.harbour) {
        std::vector<float> shore = Ridge(noise, w, horizon + 2, h * 0.09f, 0.004f, 4, 7);
        canvas.FillBelow(shore, {0.05f, 0.06f, 0.1f}, 1.0f);
        // FillBelow painted the shore down to the bottom edge, so the water is laid again from the
        // horizon, this time with an even blend instead of the square root.
        for (int x = 0; x < w; ++x) {
            for (int y = static_cast<int>(horizon); y < h; ++y)
                canvas.Set(x, y,
                           Mix(look.waterFar, look.waterNear,
                               std::max(0.0f, (y - horizon) / (h - horizon))));
        }
        for (int i = 0; i < 70; ++i) {
            float x = static_cast<float>(rng.Range(0, w));
            // The clamp covers an x that lands on the right edge, where `shore` has no entry.
            float top = shore[static_cast<size_t>(std::clamp(static_cast<int>(x), 0, w - 1))];
            float y = static_cast<float>(rng.Range(top + 4, horizon - 2));
            Color lamp = Mix(look.glitter, {1, 1, 1}, static_cast<float>(rng.Range(0, 0.4)));
            canvas.Glow({x, y}, 9, lamp, 0.5f);
            canvas.FillCircle({x, y}, 1.6f, lamp, 1.0f);
            // Each lamp's reflection is a broken column of short strokes over the upper 70% of the
            // water. The sway grows with distance, 4 pixels at 100 below the horizon, while the
            // strokes fade. The number of steps is random, so each lamp uses a varying number of
            // draws.
            for (float ry = horizon + 3; ry < horizon + (h - horizon) * 0.7f;
                 ry += static_cast<float>(rng.Range(5, 11))) {
                float spread = (ry - horizon) * 0.04f;
                float rx = x + static_cast<float>(rng.Range(-spread, spread));
                canvas.Stroke({rx - 4, ry}, {rx + 4, ry}, 2.0f, lamp,
                              0.45f * (1 - (ry - horizon) / (h - horizon)));
            }
        }
    }
    // Wavelets: short horizontal strokes, longer and wider toward the viewer.
    for (int i = 0; i < 2600; ++i) {
        // The power crowds the strokes toward the horizon: a draw of 0.5 gives a depth of about
        // 0.33.
        float depth = static_cast<float>(std::pow(rng.Uniform(), 1.6));
        float y = horizon + 4 + depth * (h - horizon);
        float x = static_cast<float>(rng.Range(-20, w + 20));
        float length = 6 + 60 * depth;
        bool lit = rng.Chance(0.5);
        Color c = lit ? Mix(look.waterFar, {1, 1, 1}, 0.25f) : Scale(look.waterNear, 0.8f);
        canvas.Stroke({x, y}, {x + length, y}, 1 + 3 * depth, c, 0.08f + 0.2f * depth, 0.4f);
    }
    // The glitter path widens from the horizon toward the viewer.
    for (int i = 0; i < 1800; ++i) {
        float depth = static_cast<float>(std::pow(rng.Uniform(), 1.3));
        float y = horizon + 1 + depth * (h - horizon);
        float spread = 12 + depth * w * 0.22f;
        // Multiplying two draws gathers the strokes around the sun's column and leaves few at the
        // edges. On a 1024-pixel canvas the half-width grows from 12 to about 237 pixels.
        float x = sunAt.x + static_cast<float>(rng.Range(-1, 1) * rng.Range(0, 1)) * spread;
        float length = 4 + 30 * depth;
        canvas.Stroke({x - length / 2, y}, {x + length / 2, y}, 1 + 2.5f * depth, look.glitter,
                      static_cast<float>(rng.Range(0.3, 0.8)), 0.5f);
    }
}

void PaintAurora(Canvas& canvas, uint64_t seed) {
    Rng rng(seed);
    Noise noise(seed ^ 0xA0A);
    int w = canvas.Width(), h = canvas.Height();
    float waterline = h * 0.74f;
    canvas.FillVertical(
        {{0, FromHex(0x050816)}, {0.5f, FromHex(0x0B1A33)}, {0.74f, FromHex(0x17324A)}});
    Stars(canvas, rng, 520, waterline);
    Color green = FromHex(0x4DFFA8), violet = FromHex(0xB56CFF);
    for (int band = 0; band < 2; ++band) {  // a bright curtain and a fainter one behind it
        for (int x = 0; x < w; ++x) {
            float base =
                h * (0.4f - 0.12f * band) + 80 * noise.Fbm(x * 0.0025f + band * 9, 1.5f, 3);
            // The noise stays within -1 to 1, so a column is 30 to 250 pixels tall and the
            // division by `tall` below has no zero to meet.
            float tall = 140 + 110 * noise.Fbm(x * 0.004f + 40 + band, 3.0f, 2);
            // This samples by column only, so the brightness changes form vertical rays.
            float stripes = 0.55f + 0.45f * noise.At(x * 0.06f + band * 5, 0.5f);
            for (int y = std::max(0, static_cast<int>(base - tall * 2.5f));
                 y < std::min(h, static_cast<int>(base + tall * 0.4f)); ++y) {
                float above = (base - y) / tall;
                // Both branches meet at 1 on the base line. Below it the light is gone after a
                // third of `tall`, inside the 0.4 the loop covers; above it about 2% is left at
                // 2.5 times `tall`, where the loop starts.
                float intensity =
                    above < 0 ? std::max(0.0f, 1 + above * 3) : std::exp(-above * 1.6f);
                Color c = Mix(green, violet, std::clamp(above * 0.7f, 0.0f, 1.0f));
                canvas.Blend(x, y, c, 0.55f * intensity * stripes * (band ? 0.6f : 1.0f));
            }
        }
    }
    std::vector<float> far = Ridge(noise, w, waterline, h * 0.3f, 0.0045f, 6, 11);
    canvas.FillBelow(far, FromHex(0x1C2A3E), 1.0f);
    // Snow catches the aurora's light on the upper slopes.
    for (int x = 0; x < w; ++x) {
        float top = far[static_cast<size_t>(x)];
        // Snow stops at the waterline or 26 pixels below the crest, whichever is higher, and thins
        // to nothing by that depth.
        for (int y = static_cast<int>(top); y < std::min(waterline, top + 26); ++y) {
            canvas.Blend(
                x, y, FromHex(0xB8D8E0),
                0.5f * (1 - (y - top) / 26) * (0.6f + 0.4f * noise.At(x * 0.08f, y * 0.08f)));
        }
    }
    std::vector<float> near = Ridge(noise, w, waterline + 4, h * 0.07f, 0.003f, 4, 23);
    canvas.FillBelow(near, FromHex(0x0A111C), 1.0f);
    Reflect(canvas, waterline, FromHex(0x0A1424), noise);
}

}  // namespace tools::paintgen
