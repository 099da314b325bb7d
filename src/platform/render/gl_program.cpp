/*
 * Obtains a linked program from the program cache when it has one for these sources, and otherwise
 * compiles, links and hands the result to that cache. A compile or link failure deletes the GL
 * objects made so far and throws. The process-wide draw and switch counters live here too.
 */
#include "platform/render/gl_program.h"

#include <vector>

#include "platform/render/program_cache.h"

namespace lt {

GlCounts& CountedGl() {
    static GlCounts counts;
    return counts;
}

namespace {
GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // Keeps at least one zeroed byte, so log.data() is a valid string even when GL has no log.
        std::vector<char> log(static_cast<std::size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        glDeleteShader(s);
        throw RenderError("shader '" + name + "' (" + (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + "): " + log.data());
    }
    return s;
}
}  // namespace

GlProgram::GlProgram(const std::string& name, const char* vs, const char* fs) {
    if ((id_ = LoadKeptProgram(vs, fs))) return;
    GLuint v = Compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = 0;
    try {
        f = Compile(name, GL_FRAGMENT_SHADER, fs);
    } catch (...) {
        // `v` is a bare GL name that no destructor frees, so it is deleted before the error goes
        // on.
        glDeleteShader(v);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, v);
    glAttachShader(id_, f);
    // The hint applies to the next link, so it must be set before glLinkProgram.
    glProgramParameteri(id_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(id_);
    // A shader still attached is only marked for deletion and goes away with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(id_, sizeof log, nullptr, log);
        glDeleteProgram(id_);
        throw RenderError("shader '" + name + "' does not link: " + log);
    }
    KeepProgram(id_, vs, fs);
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GLint GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    GLint loc = glGetUniformLocation(id_, name);
    // A -1 is stored as well, so GL is asked about a missing name only once.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace lt
