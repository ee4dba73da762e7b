/*
 * Cycles a text through four stages: each tick method gives Tick its words and the method that
 * follows, and the fourth leads back to the first.
 */
#include "ownsongs/menumusic/loading_text.h"

#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

void LoadingText::Start() {
    if (!texters) texters = gameObject().GetComponent<engine::ui::Text>();
    StartCoroutine(FirstLoadingTick());
}

engine::Routine LoadingText::Tick(const char* text, engine::Routine (LoadingText::*next)()) {
    if (texters) texters->text = text;
    co_await engine::WaitForSecondsRealtime{kTick};
    // Started as a new coroutine, not awaited, so this one ends and no chain of waiting routines
    // builds up.
    StartCoroutine((this->*next)());
}

engine::Routine LoadingText::FirstLoadingTick() {
    return Tick("Loading", &LoadingText::SecondLoadingTick);
}
engine::Routine LoadingText::SecondLoadingTick() {
    return Tick("Loading.", &LoadingText::ThirdLoadingTick);
}
engine::Routine LoadingText::ThirdLoadingTick() {
    return Tick("Loading..", &LoadingText::QuadLoadingTick);
}
engine::Routine LoadingText::QuadLoadingTick() {
    return Tick("Loading...", &LoadingText::FirstLoadingTick);
}
