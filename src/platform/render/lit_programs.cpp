/*
 * Writes the GLSL for one combination of lights, texture, lighting and fog, and builds each
 * program once. Get turns a variant into a key and, when that slot is empty, makes an Entry from
 * the two generated sources and looks up its uniforms. Both sources start with the same Header, so
 * vUv is declared in both stages or in neither.
 */
#include "platform/render/lit_programs.h"

#include <algorithm>

namespace lt {

namespace {

// GLSL ES wants the version line first, so the defines follow it. An unlit variant gets LIGHTS 0,
// which leaves out the light arrays, as an array cannot have size zero.
std::string Header(const LitVariant& v) {
    std::string s = "#version 300 es\n";
    s += "#define TEXTURED " + std::to_string(v.textured ? 1 : 0) + "\n";
    s += "#define LIGHTS " + std::to_string(v.lit ? v.Lights() : 0) + "\n";
    return s;
}

// Light i's share at this pixel, written out with its array index fixed.
std::string PointTerm(int i, bool spot) {
    std::string k = "[" + std::to_string(i) + "]";
    std::string s = "    {\n";
    s += "        vec3 toLight = uLightPosition" + k + ".xyz - vWorld;\n";
    // The floor keeps the inverse square root finite for a pixel right at the lamp.
    s += "        float d2 = max(dot(toLight, toLight), 1e-8);\n";
    s += "        float inv = inversesqrt(d2);\n";
    // Smooth to zero at the range (w holds 1 / range^2), brighter close to the lamp.
    s += "        float t2 = min(d2 * uLightPosition" + k + ".w, 1.0);\n";
    s += "        float window = 1.0 - t2;\n";
    // toLight is not unit length; inv normalises the dot product. Halfway to the range t2 is 0.25
    // and window 0.75, so the falloff is 0.5625 / 3, about 0.19.
    s += "        float f = window * window / (1.0 + 8.0 * t2) * max(dot(n, toLight), 0.0) * inv;\n";
    // A spot fades smoothly from its bright core to nothing at the cone's edge, so a
    // beam shows as a soft pool rather than a hard-edged disc.
    if (spot) {
        // Zero at the cone's outer angle, one at its core. An open cone of (-2, 2) gives at least
        // (-1 + 2) * 2 = 2, clamped to 1, for any direction.
        s += "        float edge = clamp((dot(toLight, -uLightDirection" + k + ".xyz) * inv - uLightCone" + k + ".x) * uLightCone" +
             k + ".y, 0.0, 1.0);\n";
        s += "        f *= edge * edge * (3.0 - 2.0 * edge);\n";
    }
    s += "        light += uLightColor" + k + " * f;\n";
    s += "    }\n";
    return s;
}

}  // namespace

int LitVariant::Key() const {
    int d = std::clamp(directional, 0, kMaxLightsPerObject), p = std::clamp(point, 0, kMaxLightsPerObject),
        s = std::clamp(spot, 0, kMaxLightsPerObject);
    // Each count is a base-16 digit, so keys stay distinct only while the light limit is below 16.
    // One directional and two point lights, textured, lit, no fog: 18, 288, 577, 1155, then 2310.
    return ((((d * 16 + p) * 16 + s) * 2 + (textured ? 1 : 0)) * 2 + (lit ? 1 : 0)) * 2 + (fog ? 1 : 0);
}

std::string LitVertexSource(const LitVariant& v) {
    return Header(v) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// The copy's pose: a constant for a single draw, per instance for many copies at once.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uTexTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
#if TEXTURED
out vec2 vUv;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
#if TEXTURED
    vUv = aUv * uTexTransform.xy + uTexTransform.zw;
#endif
    gl_Position = uViewProj * world;
}
)";
}

std::string LitFragmentSource(const LitVariant& v) {
    std::string s = Header(v) + R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFog;      // end, 1 / (end - start)
uniform vec3 uFogColor;
#if LIGHTS > 0
uniform vec4 uLightPosition[LIGHTS];   // xyz position, w 1 / range^2
uniform vec4 uLightDirection[LIGHTS];  // xyz the way it shines
uniform vec3 uLightColor[LIGHTS];      // colour x intensity
uniform vec2 uLightCone[LIGHTS];       // cos of the outer half-angle, 1 / (cos inner - cos outer)
#endif
out vec4 fragColor;

void main() {
    vec4 albedo = uColor;
#if TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    vec3 colour = albedo.rgb;
)";
    // Unlit variants skip this whole block, so emission is not added to them either.
    if (v.lit) {
        s += "    vec3 n = normalize(vNormal);\n    vec3 light = uAmbient;\n";
        int i = 0;
        // The index i runs on through all three loops: with one directional and two point lights,
        // the first spot reads element 3.
        for (int k = 0; k < v.directional; ++k, ++i) {
            std::string idx = "[" + std::to_string(i) + "]";
            s += "    light += uLightColor" + idx + " * max(dot(n, -uLightDirection" + idx + ".xyz), 0.0);\n";
        }
        for (int k = 0; k < v.point; ++k, ++i) s += PointTerm(i, false);
        for (int k = 0; k < v.spot; ++k, ++i) s += PointTerm(i, true);
        s += "    colour = colour * light + uEmission;\n";
    }
    // Applied last, so fog covers emission too. With fog from 10 to 50, a pixel 30 away keeps (50
    // - 30) / 40, half its colour.
    if (v.fog) s += "    colour = mix(uFogColor, colour, clamp((uFog.x - distance(vWorld, uCameraPos)) * uFog.y, 0.0, 1.0));\n";
    s += "    fragColor = vec4(colour, albedo.a);\n}\n";
    return s;
}

LitPrograms::Entry::Entry(const std::string& name, const std::string& vs, const std::string& fs)
    : program(name, vs.c_str(), fs.c_str()) {
    GlProgram& p = program;
    // Filled by position, so this order must match the fields of LitUniforms.
    u = {p.Uniform("uViewProj"), p.Uniform("uTexTransform"),
         p.Uniform("uCameraPos"), p.Uniform("uFog"), p.Uniform("uFogColor"), p.Uniform("uTexture"),
         p.Uniform("uColor"), p.Uniform("uEmission"), p.Uniform("uAmbient"), p.Uniform("uLightPosition"),
         p.Uniform("uLightDirection"), p.Uniform("uLightColor"), p.Uniform("uLightCone")};
}

LitPrograms::Entry& LitPrograms::Get(const LitVariant& v) {
    // If building throws, the slot stays null and the next call tries again. Entries live behind
    // pointers, so a returned reference survives the map growing.
    auto& slot = programs_[v.Key()];
    if (!slot) {
        std::string name = "lit " + std::to_string(v.directional) + "d" + std::to_string(v.point) + "p" +
                           std::to_string(v.spot) + "s" + (v.textured ? " textured" : "") + (v.lit ? "" : " unlit") +
                           (v.fog ? " fog" : "");
        slot = std::make_unique<Entry>(name, LitVertexSource(v), LitFragmentSource(v));
    }
    return *slot;
}

}  // namespace lt
