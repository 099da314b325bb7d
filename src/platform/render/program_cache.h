#pragma once
// Linked GL programs kept in the data folder between runs. A later start hands the driver
// the linked program back instead of compiling and linking its sources again, which on
// Mesa also spares building the GLSL compiler's built-in functions (several MiB that stay
// allocated for the rest of the run).
#include <GLES3/gl3.h>

#include <string>

namespace lt {

// Where programs are kept from now on; "" keeps none. A folder that cannot be made or
// written to only means every program is compiled, as without one.
void SetProgramCacheFolder(std::string folder);
const std::string& ProgramCacheFolder();

// The program linked from these sources as kept for this driver, or 0 when none is kept
// or the driver refuses what is (a new driver, a damaged file): then compile and Keep.
GLuint LoadKeptProgram(const char* vertexSource, const char* fragmentSource);
// Keeps a linked program for LoadKeptProgram; quietly does nothing where it cannot.
void KeepProgram(GLuint program, const char* vertexSource, const char* fragmentSource);

}  // namespace lt
