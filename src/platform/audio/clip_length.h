#pragma once
// How long a sound file plays, read from the file itself, so that sounds without a sound
// device (headless runs, tests) last exactly as long as they would be heard.
#include <optional>
#include <string>

namespace lt {

// Seconds of a WAV or Ogg Vorbis file; nothing, with the reason in `error`, when the
// file cannot be read or is of another kind.
std::optional<double> ClipLengthSeconds(const std::string& path, std::string* error);

}  // namespace lt
