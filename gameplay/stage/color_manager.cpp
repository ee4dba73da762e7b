/*
 * Gives the scene one random hue offset. Each ColorChanger keeps its starting colour in Awake;
 * ColorManager's Start gathers the changers, picks an offset and has them recolour themselves
 * through ShiftHue, which goes to HSV and back. The shift is computed from the kept colour, so
 * calling RandomizeColors again replaces the last theme and does not add to it.
 */
#include "gameplay/stage/color_manager.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace {

struct Hsv {
    float h, s, v;  // h in [0, 1)
};

Hsv ToHsv(const engine::Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float delta = max - min;
    float h = 0;
    // A grey has no hue and would divide by zero here, so h stays 0.
    if (delta > 0) {
        // Hue is counted in sixths of the circle from the strongest channel: red at 0, green at 2,
        // blue at 4. Orange (1, 0.5, 0) gives 0.5, then 0.5 / 6 = 0.083, or 30 degrees.
        if (max == c.r) {
            h = std::fmod((c.g - c.b) / delta, 6.0f);
        } else if (max == c.g) {
            h = (c.b - c.r) / delta + 2;
        } else {
            h = (c.r - c.g) / delta + 4;
        }
        h /= 6;
        // Hues just below red come out negative: (1, 0, 0.5) gives -0.083, wrapped to 0.917.
        if (h < 0) h += 1;
    }
    return {h, max > 0 ? delta / max : 0, max};
}

engine::Color FromHsv(const Hsv& hsv) {
    const float h = hsv.h * 6;
    const float c = hsv.v * hsv.s;
    // c is the strongest channel's height above the weakest and x the middle one's: at h = 0.5, x
    // is half of c. Adding m at the end lifts all three to the wanted value.
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const float m = hsv.v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace

engine::Color ShiftHue(const engine::Color& color, float degrees) {
    Hsv hsv = ToHsv(color);
    hsv.h += degrees / 360;
    // One subtraction is enough for offsets from 0 to 360 degrees: 0.9 + 90 / 360 = 1.15 becomes
    // 0.15.
    if (hsv.h >= 1) hsv.h -= 1;
    return FromHsv(hsv);
}

void ColorChanger::Awake() {
    // The sprite wins when an object has both. ChangeMyHue tests in the same order, so the colour
    // it writes is the one read here.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        startingColor = sprite->color;
    } else if (auto* mesh = GetComponent<engine::MeshRenderer>()) {
        startingColor = mesh->material().color();
    }
}

void ColorChanger::ChangeMyHue(float changeHue) {
    const engine::Color color = ShiftHue(startingColor, changeHue);
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->color = color;
    } else if (auto* mesh = GetComponent<engine::MeshRenderer>()) {
        mesh->material().SetColor(color);
    }
}

void ColorManager::Start() {
    engine().SetTargetFrameRate(60);
    colorChangers.clear();
    for (ColorChanger* changer : engine().FindObjectsOfType<ColorChanger>(true))
        colorChangers.emplace_back(changer);
    RandomizeColors();
}

void ColorManager::RandomizeColors() {
    // An empty list has no entry to pick, so the colours stay as they are.
    if (possibleHueValues.empty()) return;
    const float offset = possibleHueValues[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(possibleHueValues.size())))];
    for (const auto& changer : colorChangers) {
        if (changer) changer->ChangeMyHue(offset);
    }
}
