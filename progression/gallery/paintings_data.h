#pragma once
// The painting table: every painting image in collection order and the rule that unlocks it.

#include "platform/engine/result.h"
#include "platform/graphics/sprite.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct PaintingsInfos;

struct PaintingsData {
    enum class ProgressType : std::int32_t {
        stars = 10,
        ad = 20,
        musicUnlocked = 30,
        share = 40,
        artUnlocked = 50,
        time = 60,
    };

    std::vector<std::shared_ptr<engine::Sprite>> paintings;  // collection order
    std::vector<PaintingsInfos> paintingInfos;               // same order
};

// One row: the image (its name is the painting's name everywhere) and its unlock rule. A row
// made at run time has type 0, which attaches no condition.
struct PaintingsInfos {
    std::shared_ptr<engine::Sprite> img;
    PaintingsData::ProgressType progressType{0};
    std::int32_t progressValue = 0;
};

// The rows of `file` (assets/data/paintings.json: "paintings": [{"img", "progressType",
// "progressValue"}]) over `sprites`, the collection's images in the same order. A bad file is
// an error naming it (logged once).
engine::Result<PaintingsData> LoadPaintingsData(
    const std::filesystem::path& file, const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
