#pragma once
// The catalogue song a --song value names.

#include "core/catalogue/catalogue_file.h"
#include "platform/engine/result.h"

#include <string>
#include <vector>

// A song with audio whose name, id or note-file name is `asked`, in any letter case; the first
// such song when `asked` is empty. The error names the value and lists the songs there are.
engine::Result<std::shared_ptr<Kivomar::Framework::SongData>> ChooseSong(
    const SongDataList& catalogue, const std::string& asked);
