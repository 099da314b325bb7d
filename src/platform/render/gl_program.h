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

class GlProgram {
public:
    // Throws RenderError with the compiler's log and the program's name.
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name);  // -1 when the program has no such uniform
    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace lt
