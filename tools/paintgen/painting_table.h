#pragma once
// The collection: every painting's name, how it is painted, and how it unlocks.

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/paintgen/canvas.h"

namespace tools::paintgen {

// The painting textures are the size of the canvas cover (13 x 8.4 world units).
constexpr int kPaintingWidth = 1024;
constexpr int kPaintingHeight = 662;

// Unlock conditions, numbered as the painting table stores them.
enum class ProgressType {
    stars = 10,
    ad = 20,
    musicUnlocked = 30,
    share = 40,
    artUnlocked = 50,
    time = 60
};

struct PaintingEntry {
    std::string name;  // file name without ".png", and the painting's name everywhere
    std::function<void(Canvas&)> paint;
    ProgressType progressType;
    int progressValue;
};

// In collection order. Names never contain one another: the unlocked and completed lists are
// matched by substring.
const std::vector<PaintingEntry>& Paintings();

std::vector<uint8_t> RenderPng(const PaintingEntry& painting);

// {"paintings": [{"img", "progressType", "progressValue"}, ...]}
nlohmann::ordered_json PaintingTableJson();

}  // namespace tools::paintgen
