#pragma once
// The collection's paintings: every sprite with its name and size from the start, its pixels
// decoded the first time a run asks for them and kept for the rest of the process (paintings
// are large, and a process plays many runs).

#include "platform/engine/result.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture2d.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PaintingTable {
    using PixelLoader = std::function<std::shared_ptr<engine::Texture2D>(const std::string& name)>;

    std::vector<std::shared_ptr<engine::Sprite>> sprites;  // collection order
    int width = 0;  // every painting and the cover have this size
    int height = 0;
    // A painting's pixels by name: decoded on the first call, the same texture on later ones;
    // null (logged on the first call only) when they cannot be used. Main thread only.
    PixelLoader loader;
};

// Reads assets/data/paintings.json and the size of each painting in assets/paintings/. A painting
// whose size cannot be used stays in the collection, never decoded (its run shows the plain
// cover). A bad list, paintings of different sizes or none usable is an error naming the file
// (logged once).
engine::Result<PaintingTable> LoadPaintingTable(const std::filesystem::path& assetsDir);

// The name a player reads for a painting's file name: "DawnHills" -> "Dawn Hills".
std::string PaintingTitle(std::string_view fileName);

// Width and height from a painting's PNG header, without decoding the image; an error naming
// the file (logged once) when it is no image or a side is 0 or above the paintings' limit.
engine::Result<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);
