#pragma once
// What the game scene is built with: the paintings (pixels loaded when a run picks one), the
// splash shapes, one song data asset per built-in song and the note files' folder.

#include "gameplay/paint_on_canvas.h"
#include "gameplay/songs_data.h"
#include "platform/engine/result.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture2d.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct GameSceneContent {
    std::vector<std::shared_ptr<engine::Sprite>> paintings;  // collection order
    std::function<std::shared_ptr<engine::Texture2D>(const std::string& name)> paintingLoader;
    int paintingWidth = 0;  // every painting and the cover have this size
    int paintingHeight = 0;
    std::vector<SplashShape> splashShapes;
    std::vector<std::shared_ptr<SongsData>> songs;  // at least one
    std::string streamingAssetsPath;
    // The remote configuration's "Camera_follow_paddle": "1" makes the camera follow the
    // paddle. Empty, the configuration's default, until a remote configuration is fetched.
    std::string cameraFollowPaddle;
};

// Reads assets/data/paintings.json and songs.json, the splash masks and the paintings' sizes.
// Song clips and analysis tracks are left for the run preparation. A bad file is an error
// naming it (also logged once).
engine::Result<GameSceneContent> LoadGameSceneContent(const std::filesystem::path& assetsDir);

// Width and height from a painting's PNG header, without decoding the image; an error naming
// the file (logged once) when it is no image or a side is 0 or above the paintings' limit.
engine::Result<std::pair<int, int>> ReadPngSize(const std::filesystem::path& file);
