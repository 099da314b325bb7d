#pragma once
// Scripted input for headless and recorded runs: one command a line, '#' starts a
// comment, each line `TIME COMMAND ARGS...` with TIME in seconds since the run began
// (frames x 1/60 s, whatever the time scale), texts in double quotes:
//   stick left|right X Y      pointer X Y          press "PATH"
//   type "PATH" "TEXT"        slider "PATH" VALUE  key NAME
//   advert finished|skipped|failed|unready         screenshot FILE    dump FILE
#include <stdexcept>
#include <string>
#include <vector>

namespace lt {

struct ScriptCommand {
    double time = 0;
    int line = 0;
    std::string name;
    std::vector<std::string> args;  // quotes removed
    std::vector<double> numbers;    // the numeric arguments, in order, where the command has them
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; a bad line throws ScriptError naming the file, line and reason.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);
std::vector<ScriptCommand> LoadScript(const std::string& path);

}  // namespace lt
