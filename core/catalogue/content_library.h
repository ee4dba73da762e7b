#pragma once
// The content library: everything the game reads from an assets folder, loaded once per process
// and passed to whatever builds a run (the game scene builder, the run preparation).
//
// Layers: the catalogue's records are at the records level, so the library that holds them is
// too, beside the catalogue reader; gameplay and everything above may then take it. What does
// not need the catalogue (paintings, splash shapes, the songs' data assets) is one level lower,
// in content/library/ beside the note-file decoder: file-level records on the platform alone.
//
// Pixels of paintings and tracks of songs are read on first use and kept; the records are shared
// with every scene built from the library, so a loaded painting stays loaded. Main thread only.

#include "content/library/painting_table.h"
#include "content/library/song_assets.h"
#include "content/library/splash_shape.h"
#include "core/catalogue/catalogue_file.h"
#include "platform/engine/result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct ContentLibrary {
    static constexpr const char* kResourceName = "content library";  // in the engine's resources
    std::filesystem::path folder;  // the assets folder; song audio is found from it
    SongDataList catalogue;        // the records a run and --song look songs up in
    std::string catalogueText;     // the catalogue file as read, for the catalogue service
    PaintingTable paintings;
    std::vector<SplashShape> splashShapes;
    SongAssets songs;                  // at least one
    std::filesystem::path noteFolder;  // the packaged note files
    // False where nothing is drawn (headless runs): pictures only the screen shows, such as the
    // gallery's thumbnails, are made at their size but not decoded.
    bool picturesShown = true;
};

// Reads the catalogue, the paintings table and sizes, the splash shapes and songs.json from
// `assetsDir`. A bad file is an error naming it (logged once); refused images are left out as
// LoadPaintingTable and LoadSplashShapes say.
engine::Result<std::shared_ptr<ContentLibrary>> LoadContentLibrary(
    const std::filesystem::path& assetsDir);
