/*
 * Reads process age, wall clock and peak memory from the system, and reduces a run's samples to
 * one line of JSON. MeasurementJson passes each sample list through Summary, and the step times
 * also through Per50, which needs them in recorded order. Peak memory is read while the JSON is
 * built, so it covers the process up to then.
 */
#include "platform/app/measure.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

namespace lt {

double MillisecondsSinceProcessStart() {
    // Field 22 of /proc/self/stat: start time in clock ticks after boot.
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The program name in field 2 may itself hold spaces or parentheses, so counting starts after
    // the last ')'. Skipping two characters lands on field 3, hence i = 3 below.
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream rest(stat.substr(close + 2));
    std::string field;
    unsigned long long start = 0;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) start = std::stoull(field);
    timespec now{};
    // Boot time includes suspend, as the kernel's start time does; a monotonic clock would drift
    // from it after a sleep.
    clock_gettime(CLOCK_BOOTTIME, &now);
    double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double UnixMilliseconds() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count()) / 1000.0;
}

long PeakResidentKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

namespace {
nlohmann::json Summary(std::vector<double> v) {
    if (v.empty()) return nullptr;
    std::sort(v.begin(), v.end());
    // Picks the nearest sample without interpolating: of four values the median is index 2, the
    // upper middle one.
    auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5))]; };
    double mean = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    return {{"mean", mean}, {"median", at(0.5)}, {"p95", at(0.95)}, {"max", v.back()}, {"count", v.size()}};
}

// Means of successive runs of 50, to show how the cost changes as a scene settles.
nlohmann::json Per50(const std::vector<double>& v) {
    nlohmann::json out = nlohmann::json::array();
    // The last run may be shorter and is divided by its own length: 120 samples give means of 50,
    // 50 and 20.
    for (std::size_t i = 0; i < v.size(); i += 50) {
        std::size_t end = std::min(v.size(), i + 50);
        double sum = std::accumulate(v.begin() + static_cast<long>(i), v.begin() + static_cast<long>(end), 0.0);
        out.push_back(std::round(sum / static_cast<double>(end - i) * 1000.0) / 1000.0);
    }
    return out;
}
}  // namespace

std::string MeasurementJson(const Measurement& m) {
    // Headless runs report null for the drawing figures, so they can't be mistaken for zero draws.
    nlohmann::json j = {{"mode", m.headless ? "headless" : "window"},
                        {"frame_ms", Summary(m.frameMs)},
                        {"phys_tick_ms", Summary(m.stepMs)},
                        {"phys_tick_ms_per_50", Per50(m.stepMs)},
                        {"draws_per_frame", m.headless ? nullptr : Summary(m.drawsPerFrame)},
                        {"program_switches_per_frame", m.headless ? nullptr : Summary(m.programSwitchesPerFrame)},
                        {"startup_ms", m.startupMs},
                        {"first_frame_unix_ms", m.firstFrameUnixMs},
                        {"peak_rss_kib", PeakResidentKiB()}};
    return j.dump();
}

}  // namespace lt
