#include "platform/render/shaders.h"

namespace lt::shaders {

const char* const kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec4 uTexTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uTexTransform.xy + uTexTransform.zw;
    gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform bool uLit;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uFog;               // start, end, on (1) or off (0)
uniform vec3 uFogColor;
uniform int uLightCount;
uniform vec4 uLightPosition[8];  // xyz position, w type (0 directional, 1 point, 2 spot)
uniform vec4 uLightDirection[8]; // xyz the way it shines, w range
uniform vec3 uLightColor[8];     // colour x intensity
uniform vec2 uLightCone[8];      // cos of the outer half-angle, 1 / (cos inner - cos outer)
out vec4 fragColor;

void main() {
    vec4 albedo = texture(uTexture, vUv) * uColor;
    vec3 colour = albedo.rgb;
    if (uLit) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < 8; ++i) {
            if (i >= uLightCount) break;
            vec3 l;
            float attenuation = 1.0;
            if (uLightPosition[i].w == 0.0) {
                l = -uLightDirection[i].xyz;
            } else {
                vec3 toLight = uLightPosition[i].xyz - vWorld;
                float d = length(toLight);
                l = toLight / max(d, 1e-4);
                // Smooth to zero at the range, brighter close to the lamp.
                float t = clamp(d / uLightDirection[i].w, 0.0, 1.0);
                float window = 1.0 - t * t;
                attenuation = window * window / (1.0 + 8.0 * t * t);
                if (uLightPosition[i].w == 2.0) {
                    float c = dot(-l, uLightDirection[i].xyz);
                    attenuation *= clamp((c - uLightCone[i].x) * uLightCone[i].y, 0.0, 1.0);
                }
            }
            light += uLightColor[i] * max(dot(n, l), 0.0) * attenuation;
        }
        colour = colour * light + uEmission;
    }
    if (uFog.z > 0.0) {
        float clear = clamp((uFog.y - distance(vWorld, uCameraPos)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        colour = mix(uFogColor, colour, clear);
    }
    fragColor = vec4(colour, albedo.a);
}
)";

const char* const kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform vec3 uFog;
out vec2 vUv;
out vec4 vColor;
out float vFog;
void main() {
    vUv = aUv;
    vColor = aColor;
    vFog = 1.0;
    if (uFog.z > 0.0)
        vFog = clamp((uFog.y - distance(aPosition, uCameraPos)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

const char* const kSpriteFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in float vFog;
uniform sampler2D uTexture;
uniform int uShape;      // 0 solid, 1 soft dot, 2 texture
uniform bool uAdditive;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uShape == 1) {
        float r = length(vUv * 2.0 - 1.0);
        c.a *= clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0);
    } else if (uShape == 2) {
        c *= texture(uTexture, vUv);
    }
    if (c.a <= 0.003) discard;
    // Added light fades with distance; blended dust takes the fog's colour.
    if (uAdditive) c.rgb *= vFog * c.a;
    else c.rgb = mix(uFogColor, c.rgb, vFog);
    fragColor = c;
}
)";

}  // namespace lt::shaders
