#pragma once
// `--record FILE`: what the player did, written as a script that replays it. Each frame's
// input snapshot becomes script lines at that frame's time (touches, pointer moves, keys,
// typing, the joysticks' desktop stand-ins), and the commands of a script that ran too
// (but for screenshot and dump) are written as they ran. Lines are written as they come,
// so a run that crashes leaves its record up to the crash.
#include <fstream>
#include <string>

#include "platform/app/script.h"
#include "platform/loop/input.h"

namespace lt {

class InputRecorder {
public:
    // Opens FILE and writes `header` (a comment: how to replay) first; throws
    // std::runtime_error naming the file when it cannot be written.
    InputRecorder(const std::string& path, const std::string& header);

    // Frame `frame`'s snapshot as the window built it, before the script's commands.
    void Observe(long long frame, const Input& input);
    // A command that ran in frame `frame`: the script's, or the host's own (`videos window`).
    void Echo(long long frame, const CommandCall& command);
    // The last line: how long the run was, for the replay's --seconds.
    void End(long long frames);

    // The script time of a frame: milliseconds rounded down, which still lands the line
    // in that frame (frames are 1/60 s apart).
    static std::string Time(long long frame);

private:
    void Line(long long frame, CommandCall call);
    std::string path_;
    std::ofstream out_;
    Input replayed_;  // the snapshot the lines written so far give, to write only changes
};

}  // namespace lt
