/*
 * Keeps the player's settings in the preference store. The setters limit only the volumes and
 * store the window size and frame cap as given, so the readers do the checking and replace a value
 * that is not offered before the caller sees it.
 */
#include "gameplay/settings/player_settings.h"

#include "platform/engine/preferences.h"

#include <algorithm>

namespace player_settings {

namespace {

using engine::Preferences;

// The header's kKeys repeats these names so that a progress reset keeps them; a key added or
// renamed here has to change there too.
constexpr const char* kMusicVolume = "MusicVolume";
constexpr const char* kEffectsVolume = "EffectsVolume";
constexpr const char* kFullscreen = "Fullscreen";
constexpr const char* kWindowWidth = "WindowWidth";
constexpr const char* kWindowHeight = "WindowHeight";
constexpr const char* kVSync = "VSync";
constexpr const char* kFrameCap = "FrameCap";
constexpr const char* kReducedFlash = "ReducedFlash";

float Volume(const char* key) {
    const float volume = Preferences::GetFloat(key, 1.0f);
    // A stored 1.4 reads as 1 and -0.2 as 0. Comparisons with NaN are false, so it falls through
    // both tests to the last value.
    return volume >= 0 && volume <= 1 ? volume : (volume > 1 ? 1.0f : 0.0f);  // NaN reads 0
}

}  // namespace

float MusicVolume() {
    return Volume(kMusicVolume);
}
float EffectsVolume() {
    return Volume(kEffectsVolume);
}
bool Fullscreen() {
    return Preferences::GetInt(kFullscreen, 0) != 0;
}
WindowSize Window() {
    const int width = Preferences::GetInt(kWindowWidth, kWindowSizes[0].width);
    const int height = Preferences::GetInt(kWindowHeight, kWindowSizes[0].height);
    // Width and height must match as a pair: 1600 by 1080 mixes two offered sizes and reads as
    // 1280 by 720.
    for (const WindowSize& size : kWindowSizes) {
        if (size.width == width && size.height == height) return size;
    }
    return kWindowSizes[0];
}
bool VSync() {
    return Preferences::GetInt(kVSync, 1) != 0;
}
int FrameCap() {
    const int fps = Preferences::GetInt(kFrameCap, kFrameCaps[0]);
    // A stored 75 is not offered and reads as 60; 0 is in the list and stays 0.
    return std::ranges::find(kFrameCaps, fps) != kFrameCaps.end() ? fps : kFrameCaps[0];
}
bool ReducedFlash() {
    return Preferences::GetInt(kReducedFlash, 0) != 0;
}

void SetMusicVolume(float volume) {
    Preferences::SetFloat(kMusicVolume, std::clamp(volume, 0.0f, 1.0f));
}
void SetEffectsVolume(float volume) {
    Preferences::SetFloat(kEffectsVolume, std::clamp(volume, 0.0f, 1.0f));
}
void SetFullscreen(bool on) {
    Preferences::SetInt(kFullscreen, on ? 1 : 0);
}
void SetWindow(WindowSize size) {
    Preferences::SetInt(kWindowWidth, size.width);
    Preferences::SetInt(kWindowHeight, size.height);
}
void SetVSync(bool on) {
    Preferences::SetInt(kVSync, on ? 1 : 0);
}
void SetFrameCap(int fps) {
    Preferences::SetInt(kFrameCap, fps);
}
void SetReducedFlash(bool on) {
    Preferences::SetInt(kReducedFlash, on ? 1 : 0);
}

}  // namespace player_settings
