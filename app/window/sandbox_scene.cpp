/*
 * Builds the sandbox's world, then its canvas, inside one engine Build call.
 */
#include "app/window/sandbox_scene.h"

namespace tidemark {

void BuildSandboxScene(engine::Engine& engine) {
    engine.Build([&] {
        sandbox::BuildWorld(engine);
        sandbox::BuildCanvas(engine);
    });
}

}  // namespace tidemark
