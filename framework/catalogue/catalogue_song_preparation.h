#pragma once
// Readies a catalogue song's data asset for a run: the song's audio decoded from the library's
// folder, and its analysis tracks (the stored ones, else an analysis of the audio: the drops'
// lanes come from its chroma track). A song without audio, without a data asset of its name, or
// whose audio cannot be decoded is an error naming it, logged once. Main thread only.

#include "framework/catalogue/catalogue_song.h"
#include "framework/catalogue/content_library.h"
#include "platform/engine/result.h"

#include <memory>

struct SongsData;

engine::Result<std::shared_ptr<SongsData>> PrepareCatalogueSong(ContentLibrary& library,
                                                                const CatalogueSong& song);
