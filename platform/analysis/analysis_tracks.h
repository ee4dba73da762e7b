#pragma once
// The analysis tracks of one song: what the game stores in a song's data asset and reads at run
// time. Plain values, times in seconds from the start of the clip, every track in ascending time.
// The JSON conversions work with both nlohmann::json and nlohmann::ordered_json; the field order
// below is the order ordered_json prints.

#include <vector>

#include <nlohmann/json.hpp>

namespace engine::analysis {

struct Onset {
    float timestamp = 0;
    float strength = 0;  // height of the onset detection peak; louder attacks are stronger
    bool operator==(const Onset&) const = default;
};

// Strongest pitch class of a frame: 0–11 in the order A, A#, B, C, C#, D, D#, E, F, F#, G, G#.
struct ChromaFrame {
    float timestamp = 0;
    float length = 0;
    int note = 0;
    bool operator==(const ChromaFrame&) const = default;
};

struct Segment {
    float start = 0;
    float length = 0;
    bool operator==(const Segment&) const = default;
};

struct VolumeFrame {
    float timestamp = 0;
    float rms = 0;  // of the mono mix over the frame, full scale = 1
    bool operator==(const VolumeFrame&) const = default;
};

struct AnalysisTracks {
    float duration = 0;  // of the analysed clip
    float tempo = 0;     // beats per minute; 0 when there are no beats
    std::vector<Onset> onsets;
    std::vector<float> beats;
    std::vector<ChromaFrame> chromas;
    std::vector<Segment> segments;
    std::vector<VolumeFrame> volumes;
    bool operator==(const AnalysisTracks&) const = default;
};

template <class Json>
void to_json(Json& j, const Onset& onset) {
    j = Json{{"timestamp", onset.timestamp}, {"strength", onset.strength}};
}
template <class Json>
void from_json(const Json& j, Onset& onset) {
    j.at("timestamp").get_to(onset.timestamp);
    j.at("strength").get_to(onset.strength);
}

template <class Json>
void to_json(Json& j, const ChromaFrame& frame) {
    j = Json{{"timestamp", frame.timestamp}, {"length", frame.length}, {"note", frame.note}};
}
template <class Json>
void from_json(const Json& j, ChromaFrame& frame) {
    j.at("timestamp").get_to(frame.timestamp);
    j.at("length").get_to(frame.length);
    j.at("note").get_to(frame.note);
    if (frame.note < 0 || frame.note > 11) {
        throw nlohmann::json::other_error::create(
            501, "chroma note " + std::to_string(frame.note) + " is not a pitch class 0-11", &j);
    }
}

template <class Json>
void to_json(Json& j, const Segment& segment) {
    j = Json{{"start", segment.start}, {"length", segment.length}};
}
template <class Json>
void from_json(const Json& j, Segment& segment) {
    j.at("start").get_to(segment.start);
    j.at("length").get_to(segment.length);
}

template <class Json>
void to_json(Json& j, const VolumeFrame& frame) {
    j = Json{{"timestamp", frame.timestamp}, {"rms", frame.rms}};
}
template <class Json>
void from_json(const Json& j, VolumeFrame& frame) {
    j.at("timestamp").get_to(frame.timestamp);
    j.at("rms").get_to(frame.rms);
}

template <class Json>
void to_json(Json& j, const AnalysisTracks& tracks) {
    j = Json{{"duration", tracks.duration}, {"tempo", tracks.tempo},
             {"onsets", tracks.onsets},     {"beats", tracks.beats},
             {"chromas", tracks.chromas},   {"segments", tracks.segments},
             {"volumes", tracks.volumes}};
}
template <class Json>
void from_json(const Json& j, AnalysisTracks& tracks) {
    j.at("duration").get_to(tracks.duration);
    j.at("tempo").get_to(tracks.tempo);
    j.at("onsets").get_to(tracks.onsets);
    j.at("beats").get_to(tracks.beats);
    j.at("chromas").get_to(tracks.chromas);
    j.at("segments").get_to(tracks.segments);
    j.at("volumes").get_to(tracks.volumes);
}

}  // namespace engine::analysis
