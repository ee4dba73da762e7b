/*
 * Builds the painting table by pairing the JSON rows with the sprites by index. The image name in
 * a row is only a check that both lists agree; the sprite itself comes from the caller. Any
 * mismatch or malformed value abandons the whole table.
 */
#include "progression/gallery/paintings_data.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

#include <string>

engine::Result<PaintingsData> LoadPaintingsData(
    const std::filesystem::path& file,
    const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    auto fail = [&file](const std::string& why) {
        const std::string message = file.string() + ": " + why;
        engine::LogError(message);
        return engine::Error{message};
    };
    auto json = engine::ReadJsonFile(file);
    if (!json) {
        engine::LogError(json.error());
        return engine::Error{json.error()};
    }
    PaintingsData data;
    data.paintings = sprites;
    try {
        const auto& rows = json.value().at("paintings");
        // The shorter list ends the loop, so 10 sprites with 8 rows give 10 paintings but 8 infos.
        for (size_t i = 0; i < rows.size() && i < sprites.size(); ++i) {
            const auto& row = rows[i];
            if (row.at("img").get<std::string>() != sprites[i]->name)
                return fail("row " + std::to_string(i) + " is not the painting \"" +
                            sprites[i]->name + "\"");
            // A row may leave out its rule: both values then become 0.
            data.paintingInfos.push_back(
                {sprites[i], static_cast<PaintingsData::ProgressType>(row.value("progressType", 0)),
                 row.value("progressValue", 0)});
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    return data;
}
