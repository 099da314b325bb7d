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
    void Clear() { lines_.clear(); }
    bool echo = true;  // also write to standard error

private:
    std::vector<std::string> lines_;
};

}  // namespace lt
