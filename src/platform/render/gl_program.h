#pragma once
// A linked GLSL ES 3.00 program with its uniform locations looked up once by name.
#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace lt {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every draw call and program switch of the process, both the 3D passes and the UI, so a
// measured run can report them per frame.
struct GlCounts {
    long long draws = 0;
    long long programSwitches = 0;
};
GlCounts& CountedGl();
inline void CountDraw() { ++CountedGl().draws; }

class GlProgram {
public:
    // Throws RenderError with the compiler's log and the program's name.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const {
        ++CountedGl().programSwitches;
        glUseProgram(id_);
    }
    GLint Uniform(const char* name);  // -1 when the program has no such uniform
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace lt
