// The floor: the least a frame of this stack can cost. A window on the game's own window
// and GL context, cleared and presented each frame with one full-screen quad lit per pixel
// by one point light. Nothing the game adds (scene, physics, UI, sound) runs, so the
// game's frame as a multiple of this one says how much is left to win.
//
//   lintara_floor [--window WxH]   prints the figures as lintara --measure does
#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/app/measure.h"
#include "platform/loop/input.h"
#include "platform/render/gl_program.h"
#include "platform/render/window.h"

namespace {

const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPos;
out vec3 vWorld;
void main() {
    vWorld = vec3(aPos.x * 8.0, 0.0, aPos.y * 4.5);
    gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// One point light over a floor: the same diffuse, falloff and fog terms a lit surface of
// the game pays per pixel.
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec3 vWorld;
uniform vec3 uLight;
uniform vec3 uColor;
out vec4 fragColor;
void main() {
    vec3 toLight = uLight - vWorld;
    float d2 = dot(toLight, toLight);
    float falloff = clamp(1.0 - d2 / 64.0, 0.0, 1.0);
    float diffuse = max(dot(vec3(0.0, 1.0, 0.0), normalize(toLight)), 0.0);
    vec3 lit = vec3(0.05) + uColor * diffuse * falloff * falloff;
    float fog = clamp((length(vWorld) - 3.0) / 17.0, 0.0, 1.0);
    fragColor = vec4(mix(lit, vec3(0.01), fog), 1.0);
}
)";

}  // namespace

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: lintara_floor [--window WxH]\n");
            return 2;
        }
    }
    try {
        lt::Window window(lt::WindowDef{"Lintara floor", width, height});
        lt::GlProgram program("floor", kVertex, kFragment);
        const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
        GLuint vao = 0, vbo = 0;
        glGenVertexArrays(1, &vao);
        glGenBuffers(1, &vbo);
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        const GLint light = program.Uniform("uLight"), colour = program.Uniform("uColor");

        using Clock = std::chrono::steady_clock;
        lt::Measurement m;
        m.headless = false;
        const int first = 60, last = 660;
        lt::Input input;
        bool quit = false;
        auto previous = Clock::now();
        for (int frame = 0; frame <= last && !quit; ++frame) {
            auto start = Clock::now();
            if (frame > first) {
                m.frameMs.push_back(std::chrono::duration<double, std::milli>(start - previous).count());
                m.drawsPerFrame.push_back(1);
                m.programSwitchesPerFrame.push_back(1);
            }
            previous = start;
            if (frame == last) break;
            window.PollEvents(input, quit);
            glViewport(0, 0, window.DrawableWidth(), window.DrawableHeight());
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            program.Use();
            // The light circles the room so no frame is a copy of the last.
            const float t = static_cast<float>(frame) / 60.0f;
            glUniform3f(light, 4.0f * std::cos(t), 2.5f, 2.0f * std::sin(t));
            glUniform3f(colour, 1.0f, 0.85f, 0.6f);
            glDrawArrays(GL_TRIANGLES, 0, 6);
            window.Present();
            if (frame == 0) {
                m.startupMs = lt::MillisecondsSinceProcessStart();
                m.firstFrameUnixMs = lt::UnixMilliseconds();
            }
        }
        glDeleteBuffers(1, &vbo);
        glDeleteVertexArrays(1, &vao);
        std::printf("%s\n", lt::MeasurementJson(m).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lintara_floor: %s\n", e.what());
        return 1;
    }
    return 0;
}
