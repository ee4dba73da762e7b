#pragma once
// Readies a catalogue song's data asset for a run. What is quick happens at once: the song must
// have audio, a data asset of its name and an audio file there, and the asset gets its stored
// tracks. The audio is decoded (and analysed, when no tracks are stored: the drops' lanes come
// from its chroma track) on the engine's worker, so the run's touch hint can wait meanwhile; the
// song's audio starts 2.4 s after the first touch, long after the decode. A headless clock that
// waits for the worker before each frame gets the audio in the next frame, always the same one.
// The asset points at the clip while something holds it: a later run of the song takes it as it
// is while the last run's source or the menu's music still has it, and decodes it again if not.

#include "core/catalogue/content_library.h"
#include "core/catalogue/song_data.h"
#include "platform/engine/result.h"

#include <functional>
#include <memory>

namespace engine {
class Engine;
}
struct SongsData;

// Runs on the main thread once the asset holds the decoded audio (take it during the call: it is
// freed after it otherwise), or with the decoder's error (logged once).
using SongDecoded = std::function<void(const engine::Result<bool>& decoded)>;

// The song's data asset with its stored tracks; an error, logged once and naming what is
// missing, for a song without audio, without a data asset or without its audio file. Main
// thread only.
engine::Result<std::shared_ptr<SongsData>> PrepareSong(ContentLibrary& library,
                                                       const Kivomar::Framework::SongData& song);

// Decodes the song's audio into `data` behind whatever the worker was asked for before (the
// run's note file, which the touch hint waits for), then runs `decoded`.
void DecodeSongAudio(engine::Engine& engine, const ContentLibrary& library,
                     const Kivomar::Framework::SongData& song,
                     const std::shared_ptr<SongsData>& data, SongDecoded decoded);
