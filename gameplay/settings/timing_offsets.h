#pragma once
// The player's timing offsets, kept in the preference store in whole milliseconds and read when
// a run's song clock starts. The audio offset is how much later the sound reaches the player
// than the device reports (the song clock takes it in); the visual offset is how much later the
// picture does (drops meet the paddle that much earlier). Both move the drop's meeting time,
// never the notes.

#include <algorithm>

namespace timing_offsets {

inline constexpr int kLimitMs = 300;  // either way
inline constexpr const char* kAudioKey = "AudioOffsetMs";
inline constexpr const char* kVisualKey = "VisualOffsetMs";

inline int Clamped(int ms) {
    return std::clamp(ms, -kLimitMs, kLimitMs);
}

int AudioMs();
int VisualMs();
// Clamped to the limits; saved by the caller's Save().
void SetAudioMs(int ms);
void SetVisualMs(int ms);

}  // namespace timing_offsets
