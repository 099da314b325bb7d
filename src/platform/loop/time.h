#pragma once
// The clock of the loop, handed to components through their services. Time is passed in
// by the loop, never read from the wall clock, so runs are repeatable.

namespace lt {

struct Time {
    // Frame time in seconds, scaled; inside fixed steps and trigger callbacks it is the
    // fixed-step length, so per-step code and per-frame code can share one expression.
    float delta = 0;
    float unscaledDelta = 0;  // frame time before scaling
    float frameDelta = 0;     // scaled frame time, wherever it is read
    float fixedDelta = 0.02f; // fixed-step length
    float timeScale = 1;      // 0 stops fixed steps and scaled waits
    double time = 0;          // scaled seconds since the run began
    double unscaledTime = 0;  // seconds since the run began
    double fixedTime = 0;     // scaled seconds of fixed steps run
    long long frame = 0;      // frames since the run began
    bool inFixedStep = false;
    int targetFrameRate = -1; // paced by the wall clock in a window; ignored headless
    float maxDelta = 1.0f / 3; // at most this much scaled time is turned into fixed steps per frame
};

}  // namespace lt
