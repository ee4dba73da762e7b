/*
 * Finds out whether the video network can be reached and words the notice to match; the bool the
 * check hands to its callback is the one PlayNoVideoNotice takes.
 */
#include "framework/ui/check_internet_connection.h"

#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/ad_network.h"
#include "platform/ui/text.h"

#include <string_view>

engine::Routine CheckInternetConnection(std::function<void(bool)> callback) {
    // The answer comes back on a later frame, as a request's would.
    co_await engine::NextFrame{};
    // Every outcome but unavailable counts as connected.
    const bool connected = engine::sdk::AdNetwork::Outcome() != engine::sdk::AdOutcome::unavailable;
    if (callback) callback(connected);
}

namespace {

// Writes to each text whose object has this name; a notice without one is left as it is.
void SetLabel(engine::GameObject& notice, std::string_view name, const char* words) {
    for (engine::ui::Text* text : notice.GetComponentsInChildren<engine::ui::Text>(true))
        if (text->gameObject().name() == name) text->text = words;
}

}  // namespace

void PlayNoVideoNotice(engine::anim::Animator& notice, bool connected) {
    SetLabel(notice.gameObject(), "Title", connected ? "No video ready" : "No internet connection");
    SetLabel(notice.gameObject(), "Text",
             connected ? "A video is on its way. Try again in a moment."
                       : "Videos need a connection. Try again in a moment.");
    // The listener's Start leaves the animator disabled, so it is switched on before playing.
    notice.SetEnabled(true);
    notice.Play("NoInternetAnimation", 0, 0.0f);
}
