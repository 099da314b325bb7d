/*
 * Stores text and frame number together, keeping both lists aligned by index, then echoes if
 * asked.
 */
#include "platform/loop/log.h"

#include <cstdio>

namespace lt {

void Log::Line(std::string_view text) {
    lines_.emplace_back(text);
    frames_.push_back(clock ? *clock : 0);
    if (echo) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fputc('\n', stderr);
    }
}

}  // namespace lt
