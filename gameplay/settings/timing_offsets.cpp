/*
 * Limits both offsets on reading as well as on writing, so a stored 450 reads as 300 and a missing
 * key as 0.
 */
#include "gameplay/settings/timing_offsets.h"

#include "platform/engine/preferences.h"

namespace timing_offsets {

int AudioMs() {
    return Clamped(engine::Preferences::GetInt(kAudioKey, 0));
}

int VisualMs() {
    return Clamped(engine::Preferences::GetInt(kVisualKey, 0));
}

void SetAudioMs(int ms) {
    engine::Preferences::SetInt(kAudioKey, Clamped(ms));
}

void SetVisualMs(int ms) {
    engine::Preferences::SetInt(kVisualKey, Clamped(ms));
}

}  // namespace timing_offsets
