// Sanitizer builds only. The GL and sound stacks unload their drivers (dlclose) when SDL
// closes a window or the audio device; memory that a driver's globals still pointed at
// then reads as leaked, from a module LeakSanitizer can no longer name or suppress.
// Keeping every library loaded until the process ends leaves the leak check to the
// game's own allocations. The test binary's dlclose takes the place of the C library's.
#include <dlfcn.h>

extern "C" int dlclose(void*) { return 0; }
