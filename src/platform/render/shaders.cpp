/*
 * Gives particles and line bands their look: the vertex stage works out fog per vertex, and the
 * fragment stage shapes, tints and fogs each quad.
 */
#include "platform/render/shaders.h"

namespace lt::shaders {

// vFog runs from 1, clear, to 0, full fog: with uFog going from 10 to 50, a vertex 30 away gets 20
// / 40 = 0.5.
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

// The dot's alpha falls as (1 - r) squared, 0.25 at r = 0.5. Additive colour takes in its alpha
// here because its GL_ONE, GL_ONE blend ignores it.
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
