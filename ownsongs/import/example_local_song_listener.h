#pragma once
// The listening demo: plays a file of the player's and pulses the circle at each of its
// onsets, at most one per physics step, as the song's position reaches it. It falls silent
// when its object goes (the own-song list closes); a file that arrives after that, or that
// cannot be played, plays nothing.

#include "platform/analysis/analysis_tracks.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CircleVisualisation;

class ExampleLocalSongListener : public engine::Component {
  public:
    std::unique_ptr<engine::audio::AudioSource> audioSource;  // made in Awake
    std::int32_t musicTimeId = 0;                             // the next onset to show
    std::vector<float> onsetTimes;                            // seconds
    engine::Ref<CircleVisualisation> visualisation;
    // The last analysis of every demo.
    static inline std::shared_ptr<const engine::analysis::AnalysisTracks> data;

    void Awake() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void Import(const std::string& path);
    void OnLoaded(std::shared_ptr<const engine::audio::AudioClip> clip,
                  std::shared_ptr<const engine::analysis::AnalysisTracks> tracks);
};
