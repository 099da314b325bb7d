/*
 * Reads a script into a list of ScriptCommand in time order. LoadScript fetches the text and
 * ParseScript takes it line by line: Split cuts the line into tokens, the first is the time, the
 * second picks a row of ScriptCommands(), and ReadArgs checks the rest against that row. The first
 * bad line throws, so a caller gets the whole script or nothing.
 */
#include "platform/app/script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/app/script_commands.h"

namespace lt {

namespace {

// Times stay in double: a float's 0.1 lies past frame 6's 0.1 s and would land a frame late.
std::optional<double> ParseSeconds(const std::string& text) {
    double v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars reads "inf" and "nan" as numbers, hence the isfinite test. A negative time passes
    // here and is refused by ParseScript.
    if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// An empty result means a blank or comment line, or a failure when error is set, so the caller
// must look at error first.
std::vector<CommandToken> Split(const std::string& line, std::string& error) {
    std::vector<CommandToken> out;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') { ++i; continue; }
        // A # starts a comment only where a token would begin: a#b stays one word, and a # inside
        // quotes is text.
        if (c == '#') break;
        if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // A backslash escapes just a quote or another backslash; before any other
                // character it stays in the text as written.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    text += line[i + 1];
                    i += 2;
                    continue;
                }
                if (line[i] == '"') { closed = true; ++i; break; }
                text += line[i++];
            }
            if (!closed) { error = "a text in quotes is not closed"; return {}; }
            // The flag tells "5" in quotes from a bare 5, so ParseScript can refuse a quoted time
            // or command name. An empty pair of quotes still gives a token.
            out.push_back({text, true});
            continue;
        }
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        out.push_back({line.substr(start, i - start), false});
    }
    return out;
}

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    double lastTime = 0;
    // Builds the error for the caller to throw; number is captured by reference, so the message
    // names the line being read.
    auto fail = [&](const std::string& why) -> ScriptError {
        return ScriptError(fileName + ":" + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        // Counted before blank lines are skipped, so the number matches the line in the file.
        ++number;
        std::string error;
        auto tokens = Split(line, error);
        if (!error.empty()) throw fail(error);
        if (tokens.empty()) continue;
        auto time = ParseSeconds(tokens[0].text);
        if (tokens[0].quoted || !time || *time < 0) throw fail("the line must start with a time in seconds, got \"" + tokens[0].text + "\"");
        if (tokens.size() < 2) throw fail("a command is missing after the time");
        ScriptCommand cmd;
        cmd.time = *time;
        cmd.line = number;
        cmd.file = fileName;
        cmd.name = tokens[1].text;
        const auto* row = ScriptCommands().Find(cmd.name);
        if (tokens[1].quoted || !row) throw fail("unknown command \"" + cmd.name + "\"");
        std::string why = ReadArgs(row->name, row->args, {tokens.begin() + 2, tokens.end()}, cmd);
        if (!why.empty()) throw fail(why);
        // Equal times are allowed, so several commands can share a frame and keep their order in
        // the file.
        if (cmd.time < lastTime) throw fail("times must not go backwards");
        lastTime = cmd.time;
        commands.push_back(std::move(cmd));
    }
    return commands;
}

std::vector<ScriptCommand> LoadScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScriptError(path + ": cannot open the script");
    std::stringstream ss;
    // An empty file sets the stream's fail bit here, but str() still returns "" and the script
    // simply has no commands.
    ss << in.rdbuf();
    return ParseScript(ss.str(), path);
}

}  // namespace lt
