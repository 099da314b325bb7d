#pragma once
// Scripted input for headless and recorded runs: one command a line, '#' starts a
// comment, each line `TIME COMMAND ARGS...` with TIME in seconds since the run began
// (frames x 1/60 s, whatever the time scale), texts in double quotes:
// the words and their arguments are the rows of ScriptCommands() (script_commands.h).
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/commands/commands.h"

namespace lt {

struct ScriptCommand : CommandCall {
    double time = 0;
};

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a whole script; a bad line throws ScriptError naming the file, line and reason.
std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName);
std::vector<ScriptCommand> LoadScript(const std::string& path);

}  // namespace lt
