/*
 * Writes input snapshots and script commands as timed script lines, in the words ScriptCommands()
 * reads back. Observe compares a snapshot's lasting state (pointer, hover, sticks) with replayed_
 * and writes what differs, while touches, keys and edits are written as they come. Echo writes a
 * command that ran and carries its pointer, hover or touch into replayed_, so the next Observe
 * does not write the same change again.
 */
#include "platform/app/recorder.h"

#include <stdexcept>

#include "platform/app/script_commands.h"
#include "platform/math/numbers.h"

namespace lt {

// The header is flushed at once, so it is in the file even when the run stops before its first
// frame.
InputRecorder::InputRecorder(const std::string& path, const std::string& header) : path_(path), out_(path) {
    if (!out_) throw std::runtime_error(path + ": cannot write the record");
    out_ << header << '\n';
    out_.flush();
}

// Frame 61 gives 61000 / 60 = 1016 ms, written "1.016"; without the padding zeros it would read
// 1.16 and replay late.
std::string InputRecorder::Time(long long frame) {
    long long ms = frame * 1000 / 60;
    std::string frac = std::to_string(ms % 1000);
    return std::to_string(ms / 1000) + "." + std::string(3 - frac.size(), '0') + frac;
}

void InputRecorder::Line(long long frame, CommandCall call) {
    out_ << Time(frame) << ' ' << ScriptCommands().Write(call) << '\n';
}

void InputRecorder::Observe(long long frame, const Input& in) {
    auto number = [](float v) { return FormatFloat(v); };
    for (const TouchEvent& t : in.touches) {
        // The phase is used as an index, so TouchPhaseWords() must keep the order of
        // TouchEvent::Phase; Echo casts the index back on the same footing.
        Line(frame, {"touch", {TouchPhaseWords()[t.phase], number(t.position.x), number(t.position.y), std::to_string(t.finger)}});
        replayed_.Touch(t.phase, t.finger, t.position);
    }
    if (!(in.pointer == replayed_.pointer)) {
        Line(frame, {"pointer", {number(in.pointer.x), number(in.pointer.y)}});
        replayed_.pointer = in.pointer;
    }
    // A hover that has become empty writes no line, since the hover command can only set a
    // position.
    if (in.hover && in.hover != replayed_.hover) {
        Line(frame, {"hover", {number(in.hover->x), number(in.hover->y)}});
        replayed_.hover = in.hover;
    }
    for (const std::string& k : in.keysDown) Line(frame, {"key", {k}});
    for (const TextEdit& e : in.edits) {
        if (e.kind == TextEdit::Insert) Line(frame, {"text", {e.text}});
        else Line(frame, {"edit", {e.kind == TextEdit::Erase ? "erase" : "submit"}});
    }
    if (in.background) Line(frame, {"app", {*in.background ? "background" : "foreground"}});
    for (int i = 0; i < 2; ++i) {
        if (in.stickScripted[i]) continue;  // the script's own stick lines are echoed
        if (in.stick[i] == replayed_.stick[i] && in.stickHeld[i] == replayed_.stickHeld[i]) continue;
        CommandCall c{"stick", {i == 0 ? "left" : "right", number(in.stick[i].x), number(in.stick[i].y)}};
        bool zero = in.stick[i].x == 0 && in.stick[i].y == 0;
        // Stick() takes a non-zero position as held by itself, so the extra word is needed just
        // for a stick held at its centre; "0 0" alone replays as let go.
        if (in.stickHeld[i] && zero) c.args.push_back("held");
        Line(frame, c);
        replayed_.stick[i] = in.stick[i];
        // Keeps what Stick() will set on replay, where any non-zero position counts as held,
        // rather than the snapshot's own flag.
        replayed_.stickHeld[i] = in.stickHeld[i] || !zero;
    }
    replayed_.EndFrame();
    out_.flush();
}

void InputRecorder::End(long long frames) {
    // The leading # makes the script reader skip this line. 600 frames come to 10 seconds.
    out_ << "# the run ended after " << frames << " frames: --seconds " << FormatFloat(static_cast<float>(frames / 60.0)) << '\n';
    out_.flush();
}

void InputRecorder::Echo(long long frame, const CommandCall& c) {
    if (c.name == "screenshot" || c.name == "dump") return;
    Line(frame, c);
    // What the line does to the pointer is not written again when the snapshot shows it.
    if (c.name == "pointer") replayed_.pointer = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
    if (c.name == "hover") replayed_.hover = Vec2{static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
    if (c.name == "touch") {
        // Finds the phase by its word's place in the list; a touch without a finger number is
        // finger 0, as in the command itself.
        for (std::size_t i = 0; i < TouchPhaseWords().size(); ++i)
            if (TouchPhaseWords()[i] == c.args[0])
                replayed_.Touch(static_cast<TouchEvent::Phase>(i), c.numbers.size() > 2 ? static_cast<long long>(c.numbers[2]) : 0,
                                {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
        replayed_.touches.clear();
    }
    out_.flush();
}

}  // namespace lt
