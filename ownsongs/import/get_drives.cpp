#include "ownsongs/import/get_drives.h"

#include "ownsongs/import/own_song_places.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

void GetDrives::Start() {
    // The desktop's logical drives are its music folders.
    for (const auto& drive : ownsongs::SongRoots(engine()))
        engine::Log("GetDrives Drive: " + drive.string());
}
