#pragma once
// A run in a browser tab: the browser calls every frame (its animation frame), so the game
// never blocks the page; on the desktop the runner loops by itself. Built only for the
// browser (__EMSCRIPTEN__).
#include <memory>

#include "platform/app/runner.h"

namespace lt {

class Host;

// Hands the host to the browser's frame callback and returns at once. The run ends as a
// window's does (--seconds, a quit); `finish` then writes what a run leaves behind, and
// the page hears the exit code through Module.onGameEnd.
void RunInBrowser(std::unique_ptr<Host> host, const RunOptions& options, int (*finish)(Host&, const RunOptions&));

}  // namespace lt
