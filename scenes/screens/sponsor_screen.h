#pragma once
// The ad network's overlay while a rewarded video is watched: "sponsor" (build index 11),
// loaded additive over every screen. A card in the game's look presents the sponsor with the
// game's art, counts the video down and offers a close control.

namespace engine {
class Scene;
}

namespace sponsor_screen {

void BuildSponsorScene(engine::Scene& scene);

}  // namespace sponsor_screen
