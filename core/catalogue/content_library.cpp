/*
 * Builds the content library from an assets folder in one pass: catalogue, paintings, splash
 * shapes, then song assets. The first part that fails ends the load with its error, and the partly
 * filled library is dropped, so callers get a complete one or none.
 */
#include "core/catalogue/content_library.h"

#include "platform/engine/file_io.h"
#include "platform/engine/log.h"

namespace fs = std::filesystem;

engine::Result<std::shared_ptr<ContentLibrary>> LoadContentLibrary(const fs::path& assetsDir) {
    auto library = std::make_shared<ContentLibrary>();
    library->folder = assetsDir;
    // Each reader has logged its error.
    const fs::path catalogueFile = assetsDir / "data" / "catalogue.json";
    // The file is read here rather than through ReadCatalogue because the library keeps the raw
    // text too. Parsing has to come before the text is moved into the library.
    auto text = engine::ReadFileText(catalogueFile);
    if (!text) {
        engine::LogError(text.error());
        return engine::Error{text.error()};
    }
    auto catalogue = ReadCatalogueText(text.value(), catalogueFile.string());
    if (!catalogue) return engine::Error{catalogue.error()};
    library->catalogue = std::move(catalogue).value();
    library->catalogueText = std::move(text).value();
    auto paintings = LoadPaintingTable(assetsDir);
    if (!paintings) return engine::Error{paintings.error()};
    library->paintings = std::move(paintings).value();
    auto shapes = LoadSplashShapes(assetsDir / "splashes");
    if (!shapes) return engine::Error{shapes.error()};
    library->splashShapes = std::move(shapes).value();
    auto songs = SongAssets::Load(assetsDir);
    if (!songs) return engine::Error{songs.error()};
    library->songs = std::move(songs).value();
    library->noteFolder = assetsDir / "StreamingAssets";
    return library;
}
