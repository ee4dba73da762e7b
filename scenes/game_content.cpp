#include "scenes/game_content.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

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
        auto texture = engine::Texture2D::LoadFromFile(file.string());
        if (!texture) return Fail(texture.error());
        shapes.push_back(SplashShape::FromTexture(*texture.value()));
    }
    return shapes;
}

}  // namespace

engine::Result<std::pair<int, int>> ReadPngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' ||
        header[2] != 'N' || header[3] != 'G') {
        return Fail(file.string() + ": not a PNG image");
    }
    auto word = [&](int at) {
        return static_cast<int>((header[at] << 24) | (header[at + 1] << 16) |
                                (header[at + 2] << 8) | header[at + 3]);
    };
    return std::pair{word(16), word(20)};
}

engine::Result<GameSceneContent> LoadGameSceneContent(const fs::path& assetsDir) {
    GameSceneContent content;
    auto names = ReadNames(assetsDir / "data" / "paintings.json", "paintings", "img");
    if (!names) return engine::Error{names.error()};
    if (names.value().empty())
        return Fail((assetsDir / "data" / "paintings.json").string() + ": no paintings");
    const fs::path paintings = assetsDir / "paintings";
    for (const std::string& name : names.value()) {
        auto size = ReadPngSize(paintings / (name + ".png"));
        if (!size) return engine::Error{size.error()};
        if (content.paintingWidth == 0) {
            content.paintingWidth = size.value().first;
            content.paintingHeight = size.value().second;
        } else if (size.value() != std::pair{content.paintingWidth, content.paintingHeight}) {
            return Fail((paintings / (name + ".png")).string() +
                        ": size differs from the other paintings");
        }
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = name;
        sprite->rect = {0, 0, static_cast<float>(size.value().first),
                        static_cast<float>(size.value().second)};
        content.paintings.push_back(std::move(sprite));
    }
    content.paintingLoader =
        [paintings](const std::string& name) -> std::shared_ptr<engine::Texture2D> {
        auto texture = engine::Texture2D::LoadFromFile((paintings / (name + ".png")).string());
        if (!texture) {
            engine::LogError(texture.error());  // the painter then reads white
            return nullptr;
        }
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
