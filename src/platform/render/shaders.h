#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
namespace lt::shaders {

// Meshes: per-pixel ambient + up to 8 lights, texture x colour, emission, linear fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Particles and lines: coloured quads, a soft round dot or a texture, with fog.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace lt::shaders
