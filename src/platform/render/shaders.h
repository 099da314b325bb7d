#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
namespace lt::shaders {

// (Meshes have programs of their own, one per kind of draw: see lit_programs.h.)
// Particles and lines: coloured quads, a soft round dot or a texture, with fog.
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace lt::shaders
