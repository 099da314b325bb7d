#pragma once
// The development log: lines written exactly as given, to standard error and to a list
// that tests can read.
#include <string>
#include <string_view>
#include <vector>

namespace lt {

class Log {
public:
    void Line(std::string_view text);
    const std::vector<std::string>& Lines() const { return lines_; }
    // The frame each line was written in (0 without a clock), beside Lines().
    const std::vector<long long>& Frames() const { return frames_; }
    void Clear() {
        lines_.clear();
        frames_.clear();
    }
    bool echo = true;                  // also write to standard error
    const long long* clock = nullptr;  // the loop's frame counter

private:
    std::vector<std::string> lines_;
    std::vector<long long> frames_;
};

}  // namespace lt
