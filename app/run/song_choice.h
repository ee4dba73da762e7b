#pragma once
// The catalogue song a --song value names.

#include "framework/catalogue/catalogue_song.h"
#include "platform/engine/result.h"

#include <string>
#include <vector>

// A song with audio whose name, id or note-file name is `asked`, in any letter case; the first
// such song when `asked` is empty. The error names the value and lists the songs there are.
engine::Result<CatalogueSong> ChooseSong(const std::vector<CatalogueSong>& catalogue,
                                         const std::string& asked);
