#pragma once
// The engine's clock for one frame. Scaled time stands still at timeScale 0; unscaled time and
// real-time waits go on. During fixed steps deltaTime reads fixedDeltaTime and time reads
// fixedTime, so FixedUpdate code sees the step it runs in.

namespace engine {

struct Time {
    double time = 0;          // scaled seconds since start
    double unscaledTime = 0;  // real (or virtual) seconds since start, time scale ignored
    double fixedTime = 0;     // scaled seconds at the latest fixed step
    // Scaled seconds at this frame's end: what `time` reads outside the fixed steps, and ahead of
    // it inside them. What moves once a frame at its start (the sound output) stands there.
    double frameTime = 0;
    // The moment on the unscaled clock that input events are stamped with: inside a fixed step
    // the step's own moment (its share of the frame's real span), elsewhere the frame's end. A
    // long frame's steps each see the input as it was at their moment.
    double inputTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long frame adds at most this much scaled time
    float timeScale = 1;
    long frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedTimeStep = false;
};

}  // namespace engine
