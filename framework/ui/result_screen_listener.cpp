/*
 * Subscribes to the home event at start; a press then activates the parent of loadingCanvas, if
 * both exist.
 */
#include "framework/ui/result_screen_listener.h"

#include "framework/ui/result_screen_controller.h"

void ResultScreenListener::Start() {
    if (!resultScreenController) return;
    resultScreenController->OnHomeClick.Subscribe(*this, [this] {
        if (!loadingCanvas) return;
        if (engine::GameObject* parent = loadingCanvas->parent()) parent->SetActive(true);
    });
}
