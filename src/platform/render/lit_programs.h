#pragma once
// The mesh programs, one per combination of what a draw needs: how many lights of each
// kind, a texture or none, lit or not, fog or none. A program is written for exactly its
// combination (no loops over a light count, no branches on the light kind), which on a
// software rasteriser is most of the cost of a pixel. Programs are built on first use
// and kept while the renderer lives.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/gl_program.h"
#include "platform/render/quality.h"

namespace lt {

struct LitVariant {
    int directional = 0, point = 0, spot = 0;  // lights, in this order in the light arrays
    bool textured = true;
    bool lit = true;  // false: colour x texture only, no lights or ambient
    bool fog = false;

    int Lights() const { return directional + point + spot; }
    int Key() const;
    bool operator==(const LitVariant&) const = default;
};

struct LitUniforms {
    GLint viewProj, texTransform, cameraPos, fog, fogColor, texture, color, emission, ambient;
    GLint lightPosition, lightDirection, lightColor, lightCone;
};

// GLSL ES 3.00 sources of one variant.
std::string LitVertexSource(const LitVariant& v);
std::string LitFragmentSource(const LitVariant& v);

class LitPrograms {
public:
    struct Entry {
        GlProgram program;
        LitUniforms u{};
        // What the program's uniforms hold now, so a draw sets only what changed.
        unsigned viewStamp = 0, lightStamp = 0, materialStamp = 0;
        const void* material = nullptr;
        std::uint64_t lights = 0;
        Entry(const std::string& name, const std::string& vs, const std::string& fs);
    };
    // Builds the variant's program the first time it is asked for. Throws RenderError.
    Entry& Get(const LitVariant& v);
    std::size_t Count() const { return programs_.size(); }

private:
    std::unordered_map<int, std::unique_ptr<Entry>> programs_;
};

}  // namespace lt
