#pragma once
// The screens shown while a rewarded video plays, over whatever screen asked for it: "ads"
// (build index 2, marked for the touch hint, which unloads it) and "preview". Each is a plain
// full-screen panel for now; the video's outcome is the video service's.

namespace engine {
class Scene;
}

namespace video_screens {

void BuildAdsScene(engine::Scene& scene);
void BuildPreviewScene(engine::Scene& scene);

}  // namespace video_screens
