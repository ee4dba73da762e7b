#pragma once
// The settings a desktop player keeps, in the preference store: volumes, the window, frame
// pacing and the reduced-flash mode. Read where they apply (a run's audio, the window at start);
// written by the settings screen. Out-of-range stored values read as the nearest allowed one.
// The timing offsets are timing_offsets.h's.

#include <array>

namespace player_settings {

struct WindowSize {
    int width, height;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
// The sizes offered, smallest first; the first is the default.
inline constexpr std::array<WindowSize, 4> kWindowSizes{
    {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};
// Frame caps offered; 0 is none (vsync alone paces frames). 60 is the default.
inline constexpr std::array<int, 5> kFrameCaps{60, 120, 144, 240, 0};

float MusicVolume();    // 0..1, default 1
float EffectsVolume();  // 0..1, default 1
bool Fullscreen();      // default off
WindowSize Window();    // one of kWindowSizes
bool VSync();           // default on
int FrameCap();         // one of kFrameCaps
bool ReducedFlash();    // no camera shake, no full-screen flashes, softer splashes; default off

// Every preference key of the player's settings and timing offsets: a reset of the progress
// keeps them.
inline constexpr std::array<const char*, 10> kKeys{
    "MusicVolume", "EffectsVolume", "Fullscreen",   "WindowWidth",   "WindowHeight",
    "VSync",       "FrameCap",      "ReducedFlash", "AudioOffsetMs", "VisualOffsetMs"};

// Each clamps or snaps to what is offered; saved by the caller's Save().
void SetMusicVolume(float volume);
void SetEffectsVolume(float volume);
void SetFullscreen(bool on);
void SetWindow(WindowSize size);
void SetVSync(bool on);
void SetFrameCap(int fps);
void SetReducedFlash(bool on);

}  // namespace player_settings
