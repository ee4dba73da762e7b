/*
 * Builds the painting collection in two stages: names and sizes are read at load, pixels wait
 * until the table's loader is called. The names come from the JSON list, each PNG is then asked
 * for its size, and the commonest size becomes that of the whole table. Sprites and loader are
 * tied only by name, which is also the PNG's file name without its extension. Errors are logged
 * where they arise and then passed up unlogged.
 */
#include "content/library/painting_table.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <map>

namespace fs = std::filesystem;

namespace {

// A painting fills the canvas, and the cover over it has its size: 4096 pixels a side is more
// than any screen shows of it, and the cover and the painting then take 64 MiB each.
constexpr int kMaxPaintingSide = 4096;

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

// A missing key or a value of the wrong type throws inside the loop and becomes an error naming
// the file, so one bad row refuses the whole list.
engine::Result<std::vector<std::string>> ReadNames(const fs::path& file) {
    auto json = engine::ReadJsonFile(file);
    if (!json) return Fail(json.error());
    std::vector<std::string> names;
    try {
        for (const auto& row : json.value().at("paintings"))
            names.push_back(row.at("img").get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        return Fail(file.string() + ": " + e.what());
    }
    if (names.empty()) return Fail(file.string() + ": no paintings");
    return names;
}

// Remembers refusals too, so a painting that cannot be read costs one log line per process.
PaintingTable::PixelLoader CachingLoader(const fs::path& folder) {
    // Held by shared pointer because a std::function can be copied: every copy of the loader then
    // fills and reads the same map.
    auto decoded = std::make_shared<std::map<std::string, std::shared_ptr<engine::Texture2D>>>();
    return [folder, decoded](const std::string& name) -> std::shared_ptr<engine::Texture2D> {
        // Tests for the entry, not the texture: a stored null is returned as it is and the file is
        // not tried again.
        if (auto known = decoded->find(name); known != decoded->end()) return known->second;
        auto texture =
            engine::Texture2D::LoadFromFile((folder / (name + ".png")).string(), kMaxPaintingSide);
        std::shared_ptr<engine::Texture2D> pixels = texture ? texture.value() : nullptr;
        if (pixels) pixels->name = name;
        decoded->emplace(name, pixels);
        return pixels;
    };
}

// The size most paintings have (the larger on a tie): one odd painting is the one named.
std::pair<int, int> CommonSize(const std::vector<std::pair<int, int>>& sizes) {
    std::map<std::pair<int, int>, int> counts;
    for (const auto& size : sizes)
        ++counts[size];
    std::pair<int, int> common{0, 0};
    int most = 0;
    for (const auto& [size, count] : counts) {
        // With two paintings of 800 x 600 and two of 1000 x 800, the counts tie and 800,000 pixels
        // beat 480,000. If the areas tie as well, the first in map order stays, the one with the
        // smaller width.
        const bool larger = static_cast<long>(size.first) * size.second >
                            static_cast<long>(common.first) * common.second;
        if (count > most || (count == most && larger)) {
            common = size;
            most = count;
        }
    }
    return common;
}

std::string SizeText(std::pair<int, int> size) {
    return std::to_string(size.first) + " x " + std::to_string(size.second);
}

}  // namespace

std::string PaintingTitle(std::string_view fileName) {
    std::string title;
    for (size_t i = 0; i < fileName.size(); ++i) {
        const char c = fileName[i];
        const bool upper = c >= 'A' && c <= 'Z';
        // Only a lower-case letter before the capital adds a space, so "Old_Mill" gets one space,
        // not two, and "OldABC" becomes "Old ABC".
        const bool afterLower = i > 0 && fileName[i - 1] >= 'a' && fileName[i - 1] <= 'z';
        if (upper && afterLower) title += ' ';
        title += c == '_' ? ' ' : c;
    }
    return title;
}

engine::Result<std::pair<int, int>> ReadPngSize(const fs::path& file) {
    return engine::Texture2D::ReadSize(file.string(), kMaxPaintingSide);
}

engine::Result<PaintingTable> LoadPaintingTable(const fs::path& assetsDir) {
    auto names = ReadNames(assetsDir / "data" / "paintings.json");
    // Not passed through Fail, since ReadNames has already logged it.
    if (!names) return engine::Error{names.error()};
    const fs::path folder = assetsDir / "paintings";
    PaintingTable table;
    std::vector<std::pair<std::string, std::pair<int, int>>> readable;
    for (const std::string& name : names.value()) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        // Added before the size is read, so an unreadable painting keeps its place in the order.
        table.sprites.push_back(sprite);
        // ReadPngSize logged why a size cannot be used.
        if (auto size = ReadPngSize(folder / (name + ".png")))
            readable.emplace_back(name, size.value());
    }
    if (readable.empty()) return Fail(folder.string() + ": no painting can be read");
    std::vector<std::pair<int, int>> sizes;
    sizes.reserve(readable.size());
    for (const auto& entry : readable)
        sizes.push_back(entry.second);
    const std::pair<int, int> common = CommonSize(sizes);
    for (const auto& [name, size] : readable) {
        if (size != common) {
            return Fail((folder / (name + ".png")).string() + ": it is " + SizeText(size) +
                        " pixels, the other paintings " + SizeText(common));
        }
    }
    table.width = common.first;
    table.height = common.second;
    // Covers the unreadable paintings too, which take the common size.
    for (const auto& sprite : table.sprites) {
        sprite->rect = {0, 0, static_cast<float>(table.width), static_cast<float>(table.height)};
    }
    table.loader = CachingLoader(folder);
    return table;
}
