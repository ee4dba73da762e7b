#pragma once
// The data asset of one built-in song: what the run needs besides its catalogue record.

#include "platform/analysis/analysis_tracks.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/sprite.h"

#include <memory>
#include <string>
#include <vector>

struct SongsData {
    std::string title;                        // the catalogue song's Name
    std::shared_ptr<engine::Sprite> texture;  // the painting of the current run
    // The decoded audio while something plays or holds it (the run's source, the menu's music):
    // a song's PCM is tens of megabytes, so a song no one plays keeps none.
    std::weak_ptr<const engine::audio::AudioClip> audioClip;
    std::string fileName;  // note file base name
    std::vector<float> beats;
    std::vector<engine::analysis::ChromaFrame> chromas;
    std::vector<engine::analysis::Onset> onsets;
    std::vector<engine::analysis::Segment> segments;
    std::vector<engine::analysis::VolumeFrame> volumes;

    void SetTracks(engine::analysis::AnalysisTracks tracks) {
        beats = std::move(tracks.beats);
        chromas = std::move(tracks.chromas);
        onsets = std::move(tracks.onsets);
        segments = std::move(tracks.segments);
        volumes = std::move(tracks.volumes);
    }
};
