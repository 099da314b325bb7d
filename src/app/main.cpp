// Lintara: starts the game in a window, or headless with --headless.
#include "platform/app/runner.h"

int main(int argc, char** argv) { return lt::RunGameMain(argc, argv); }
