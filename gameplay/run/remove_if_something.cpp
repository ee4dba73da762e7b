/*
 * Destroys its object when the own-song flag is already set at Start.
 */
#include "gameplay/run/remove_if_something.h"

#include "gameplay/run/global_infos.h"
#include "platform/engine/engine.h"

void RemoveIfSomething::Start() {
    if (GlobalInfos::PlayerLocalSong) engine().Destroy(gameObject());
}
