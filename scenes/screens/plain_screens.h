#pragma once
// The screens without behaviour of their own: the tutorial (its one control steps on), the
// splash and the loading screen. Registered as "tutorial", "splash" and "loading".

namespace engine {
class Scene;
}

namespace plain_screens {

void BuildTutorialScene(engine::Scene& scene);
void BuildSplashScene(engine::Scene& scene);
void BuildLoadingScene(engine::Scene& scene);

}  // namespace plain_screens
