#include "core/catalogue/song_preparation.h"

#include "content/library/songs_data.h"
#include "platform/analysis/analyzer.h"
#include "platform/audio/decoder.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

#include <algorithm>
#include <optional>

namespace fs = std::filesystem;

namespace {

engine::Error Fail(const std::string& message) {
    engine::LogError(message);
    return engine::Error{message};
}

struct Decoded {
    engine::Result<engine::audio::AudioClip> clip;
    std::optional<engine::analysis::AnalysisTracks> tracks;  // when the asset had none stored
};

// On the worker thread.
Decoded Decode(const fs::path& file, bool analyse) {
    Decoded decoded{engine::audio::DecodeFile(file), std::nullopt};
    if (analyse && decoded.clip)
        decoded.tracks = engine::analysis::AnalyzeClip(decoded.clip.value());
    return decoded;
}

}  // namespace

engine::Result<std::shared_ptr<SongsData>> PrepareSong(ContentLibrary& library,
                                                       const Kivomar::Framework::SongData& song) {
    if (song.songLink.empty()) return Fail("song \"" + song.Name() + "\" has no audio to play");
    const auto& assets = library.songs.songs();
    const auto found = std::find_if(assets.begin(), assets.end(), [&song](const auto& asset) {
        return asset->title == song.Name();
    });
    if (found == assets.end()) {
        return Fail((library.folder / "data" / "songs.json").string() + ": no song data titled \"" +
                    song.Name() + "\"");
    }
    const fs::path audio = library.folder / song.songLink;
    std::error_code error;
    if (!fs::is_regular_file(audio, error)) {
        return Fail("song \"" + song.Name() + "\": its audio " + audio.string() + " is missing");
    }
    // Stored tracks: an analysis of the audio comes with its decode otherwise.
    (void)library.songs.LoadTracks(**found);
    return *found;
}

void DecodeSongAudio(engine::Engine& engine, const ContentLibrary& library,
                     const Kivomar::Framework::SongData& song,
                     const std::shared_ptr<SongsData>& data, SongDecoded decoded) {
    engine::MainThreadQueue& mainThread = engine.mainThread();
    // Still held by the last run's source or the menu's music: the clip never changes.
    if (auto clip = data->audioClip.lock()) {
        mainThread.Post([decoded = std::move(decoded), clip = std::move(clip)] { decoded(true); });
        return;
    }
    const fs::path audio = library.folder / song.songLink;
    // Without stored tracks the asset has no lanes yet: the audio's analysis gives them.
    const bool analyse = data->chromas.empty();
    engine.worker().Post([audio, analyse, data, decoded = std::move(decoded), &mainThread] {
        auto result = std::make_shared<Decoded>(Decode(audio, analyse));
        mainThread.Post([result, data, decoded] {
            if (!result->clip) {
                decoded(engine::Error{result->clip.error()});  // the decoder logged it
                return;
            }
            if (result->tracks) data->SetTracks(std::move(*result->tracks));
            // Held here until `decoded` has given it to the run's source.
            auto clip =
                std::make_shared<const engine::audio::AudioClip>(std::move(result->clip).value());
            data->audioClip = clip;
            decoded(true);
        });
    });
}
