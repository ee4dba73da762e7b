/*
 * Destroys its own object at start when GlobalInfos::PlayerLocalSong is set.
 */
#include "gameplay/remove_if_something.h"

#include "gameplay/global_infos.h"
#include "platform/engine/engine.h"

void RemoveIfSomething::Start() {
    if (GlobalInfos::PlayerLocalSong) engine().Destroy(gameObject());
}
