/*
 * Saves linked GL programs as one file per key and gives them back to the driver later.
 * KeepProgram writes a header followed by the driver's binary, and LoadKeptProgram checks that
 * header before creating a program. Both derive the file name from the driver strings and the two
 * sources, so they must be given identical sources with a GL context current. Without a folder or
 * a binary format, loading returns 0 and keeping does nothing.
 */
#include "platform/render/program_cache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <unistd.h>
#endif

namespace lt {

namespace {

// A local static is built on first use, whatever the order in which other globals are initialised.
std::string& Folder() {
    static std::string folder;
    return folder;
}

// Exactly eight bytes with no terminating zero, so it is compared with memcmp and not as a string.
constexpr char kMagic[8] = {'L', 'T', 'P', 'R', 'O', 'G', '1', '\n'};

// Copied to and from the file as raw bytes, 24 in all (8 + 8 + 4 + 4). A changed layout needs a
// changed kMagic, or files already kept would be misread.
struct KeptHeader {
    char magic[8];
    std::uint64_t key;
    std::uint32_t format;
    std::uint32_t length;
};

// The driver is part of the key: another driver, or another version of it, never reads
// programs kept by this one.
std::uint64_t Key(const char* vs, const char* fs) {
    std::uint64_t h = 1469598103934665603ull;
    auto add = [&h](const char* s) {
        // A null string adds nothing here and only its end mark below.
        for (; s && *s; ++s) h = (h ^ static_cast<unsigned char>(*s)) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;  // ends each part, so "ab"+"c" differs from "a"+"bc"
    };
    add(reinterpret_cast<const char*>(glGetString(GL_VENDOR)));
    add(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    add(reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    add(vs);
    add(fs);
    return h;
}

std::string FileFor(std::uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
    return Folder() + "/" + name;
}

// WebGL has no program binaries, and a driver may offer no format at all.
bool Usable() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    if (Folder().empty()) return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
#endif
}

}  // namespace

void SetProgramCacheFolder(std::string folder) { Folder() = std::move(folder); }
const std::string& ProgramCacheFolder() { return Folder(); }

GLuint LoadKeptProgram(const char* vs, const char* fs) {
    if (!Usable()) return 0;
    const std::uint64_t key = Key(vs, fs);
    std::ifstream in(FileFor(key), std::ios::binary);
    if (!in) return 0;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    KeptHeader h{};
    // Checked first so that the copy stays within the buffer and the subtraction below cannot wrap
    // around.
    if (bytes.size() < sizeof h) return 0;
    std::memcpy(&h, bytes.data(), sizeof h);
    // The stored key guards against a file under the wrong name, and the exact length refuses one
    // that was cut short or extended.
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || bytes.size() - sizeof h != h.length) return 0;
    GLuint program = glCreateProgram();
    glProgramBinary(program, h.format, bytes.data() + sizeof h, static_cast<GLsizei>(h.length));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    glDeleteProgram(program);
    while (glGetError() != GL_NO_ERROR) {}  // a refused binary is not the caller's error
    return 0;
}

void KeepProgram(GLuint program, const char* vs, const char* fs) {
#ifndef __EMSCRIPTEN__
    if (!Usable()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    KeptHeader h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = Key(vs, fs);
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    // An error left pending by earlier GL calls is seen here too, and then nothing is kept.
    if (glGetError() != GL_NO_ERROR || written <= 0) return;
    h.format = format;
    h.length = static_cast<std::uint32_t>(written);
    std::error_code ec;
    std::filesystem::create_directories(Folder(), ec);
    // A folder that already exists sets no error.
    if (ec) return;
    // Written aside and renamed, so another run never reads half a file.
    const std::string file = FileFor(h.key), part = file + "." + std::to_string(getpid()) + ".part";
    {
        // The inner scope closes the stream before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(binary.data(), written);
        if (!out) {
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
#else
    (void)program, (void)vs, (void)fs;
#endif
}

}  // namespace lt
