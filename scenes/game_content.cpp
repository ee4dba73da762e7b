#include "scenes/game_content.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// A painting fills the canvas, and the cover over it has its size: 4096 pixels a side is more
// than any screen shows of it, and the cover and the painting then take 64 MiB each.
constexpr int kMaxPaintingSide = 4096;
// A splash is a patch of the canvas, and its miss overlay is its mask upscaled four times: at
// 512 pixels it covers half a painting and its overlay is 2048 pixels wide.
constexpr int kMaxSplashSide = 512;

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

engine::Result<std::vector<std::string>> ReadNames(const fs::path& file, const char* list,
                                                   const char* field) {
    auto json = engine::ReadJsonFile(file);
    if (!json) return Fail(json.error());
    std::vector<std::string> names;
    try {
        for (const auto& row : json.value().at(list))
            names.push_back(row.at(field).get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        return Fail(file.string() + ": " + e.what());
    }
    return names;
}

engine::Result<std::vector<std::shared_ptr<SongsData>>> ReadSongs(const fs::path& file) {
    auto json = engine::ReadJsonFile(file);
    if (!json) return Fail(json.error());
    std::vector<std::shared_ptr<SongsData>> songs;
    try {
        for (const auto& row : json.value().at("songs")) {
            auto song = std::make_shared<SongsData>();
            row.at("title").get_to(song->title);
            row.at("fileName").get_to(song->fileName);
            songs.push_back(std::move(song));
        }
    } catch (const nlohmann::json::exception& e) {
        return Fail(file.string() + ": " + e.what());
    }
    if (songs.empty()) return Fail(file.string() + ": no songs");
    return songs;
}

engine::Result<std::vector<SplashShape>> ReadSplashShapes(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    }
    if (error || files.empty()) return Fail(folder.string() + ": no splash shapes (.png)");
    std::sort(files.begin(), files.end());
    std::vector<SplashShape> shapes;
    for (const fs::path& file : files) {
        // A shape that cannot be read is left out (the loader logged why); the others splash.
        auto texture = engine::Texture2D::LoadFromFile(file.string(), kMaxSplashSide);
        if (texture) shapes.push_back(SplashShape::FromTexture(*texture.value()));
    }
    if (shapes.empty()) return Fail(folder.string() + ": no splash shape could be read");
    return shapes;
}

}  // namespace

engine::Result<std::pair<int, int>> ReadPngSize(const fs::path& file) {
    return engine::Texture2D::ReadSize(file.string(), kMaxPaintingSide);
}

engine::Result<GameSceneContent> LoadGameSceneContent(const fs::path& assetsDir) {
    GameSceneContent content;
    auto names = ReadNames(assetsDir / "data" / "paintings.json", "paintings", "img");
    if (!names) return engine::Error{names.error()};
    if (names.value().empty())
        return Fail((assetsDir / "data" / "paintings.json").string() + ": no paintings");
    const fs::path paintings = assetsDir / "paintings";
    for (const std::string& name : names.value()) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        content.paintings.push_back(sprite);
        // A painting whose size cannot be used stays in the collection but is never decoded:
        // its run shows the plain cover (ReadPngSize logged why).
        auto size = ReadPngSize(paintings / (name + ".png"));
        if (!size) continue;
        if (content.paintingWidth == 0) {
            content.paintingWidth = size.value().first;
            content.paintingHeight = size.value().second;
        } else if (size.value() != std::pair{content.paintingWidth, content.paintingHeight}) {
            return Fail((paintings / (name + ".png")).string() +
                        ": size differs from the other paintings");
        }
    }
    if (content.paintingWidth == 0) return Fail(paintings.string() + ": no painting can be read");
    for (const auto& sprite : content.paintings) {
        sprite->rect = {0, 0, static_cast<float>(content.paintingWidth),
                        static_cast<float>(content.paintingHeight)};
    }
    content.paintingLoader =
        [paintings](const std::string& name) -> std::shared_ptr<engine::Texture2D> {
        // Null when it cannot be read (the loader logged why): the painter then reads white.
        auto texture = engine::Texture2D::LoadFromFile((paintings / (name + ".png")).string(),
                                                       kMaxPaintingSide);
        if (!texture) return nullptr;
        texture.value()->name = name;
        return texture.value();
    };
    auto shapes = ReadSplashShapes(assetsDir / "splashes");
    if (!shapes) return engine::Error{shapes.error()};
    content.splashShapes = std::move(shapes).value();
    auto songs = ReadSongs(assetsDir / "data" / "songs.json");
    if (!songs) return engine::Error{songs.error()};
    content.songs = std::move(songs).value();
    content.streamingAssetsPath = (assetsDir / "StreamingAssets").string();
    return content;
}
