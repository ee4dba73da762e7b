/*
 * Matches a catalogue song to its data asset by exact title, then decodes the audio and fills in
 * the asset's tracks and clip, all within the one call. The asset belongs to the library and is
 * changed in place, so what is set here stays with it. A failed check or decode returns before the
 * asset is touched.
 */
#include "framework/catalogue/catalogue_song_preparation.h"

#include "content/library/songs_data.h"
#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"
#include "platform/engine/log.h"

#include <algorithm>

namespace {

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

}  // namespace

engine::Result<std::shared_ptr<SongsData>> PrepareCatalogueSong(ContentLibrary& library,
                                                                const CatalogueSong& song) {
    if (song.SongLink.empty()) return Fail("song \"" + song.Name + "\" has no audio to play");
    const auto& assets = library.songs.songs();
    const auto found = std::find_if(assets.begin(), assets.end(), [&song](const auto& asset) {
        return asset->title == song.Name;
    });
    if (found == assets.end()) {
        return Fail((library.folder / "data" / "songs.json").string() + ": no song data titled \"" +
                    song.Name + "\"");
    }
    SongsData& data = **found;
    auto decoded = engine::audio::DecodeFile(library.folder / song.SongLink);
    if (!decoded) return engine::Error{decoded.error()};  // the decoder logged it
    auto clip = std::make_shared<const engine::audio::AudioClip>(std::move(decoded).value());
    // The audio is analysed only when no stored tracks load. If the analysis gives nothing, the
    // song is still returned, with its clip but no tracks set here.
    if (!library.songs.LoadTracks(data)) {
        if (auto tracks = engine::analysis::AnalyzeClip(*clip)) data.SetTracks(std::move(*tracks));
    }
    data.audioClip = std::move(clip);
    return *found;
}
