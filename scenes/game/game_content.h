#pragma once
// What one build of the game scene reads: the content library's own records and the studio's
// look, not copies, so the pixels a run loads into a painting are there for every later build
// and the set's textures and sounds are read once per process.

#include "core/catalogue/content_library.h"
#include "scenes/game/studio_look.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct GameSceneContent {
    GameSceneContent(const ContentLibrary& library, const StudioLook& studio,
                     std::string cameraFollow)
        : paintings(library.paintings.sprites),
          paintingLoader(library.paintings.loader),
          paintingWidth(library.paintings.width),
          paintingHeight(library.paintings.height),
          splashShapes(library.splashShapes),
          songs(library.songs.songs()),
          streamingAssetsPath(library.noteFolder.string()),
          assetsFolder(library.folder),
          cameraFollowPaddle(std::move(cameraFollow)),
          look(studio) {}

    const std::vector<std::shared_ptr<engine::Sprite>>& paintings;  // collection order
    const PaintingTable::PixelLoader& paintingLoader;
    int paintingWidth;  // every painting and the cover have this size
    int paintingHeight;
    const std::vector<SplashShape>& splashShapes;
    const std::vector<std::shared_ptr<SongsData>>& songs;  // at least one
    std::string streamingAssetsPath;
    std::filesystem::path assetsFolder;  // empty for a library made in memory
    std::string cameraFollowPaddle;      // see GameSceneSettings
    const StudioLook& look;
};
