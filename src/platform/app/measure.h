#pragma once
// Figures of a measured run: frame times, fixed-step times, start-up and peak memory,
// written as one JSON line so tools can compare runs and engines.
#include <string>
#include <vector>

namespace lt {

struct Measurement {
    std::vector<double> frameMs;  // wall time between frame starts, frames 60..660
    std::vector<double> stepMs;   // wall time of each fixed step in the window
    std::vector<double> drawsPerFrame;            // draw calls of the 3D passes and the UI
    std::vector<double> programSwitchesPerFrame;  // programs put in use
    double startupMs = 0;         // process start to the first frame drawn (or run)
    double firstFrameUnixMs = 0;  // wall clock at that frame, for tools that stamp the exec
    bool headless = true;
};

// Milliseconds since the process was started, from the kernel's record of it.
double MillisecondsSinceProcessStart();
double UnixMilliseconds();
long PeakResidentKiB();
std::string MeasurementJson(const Measurement& m);

}  // namespace lt
