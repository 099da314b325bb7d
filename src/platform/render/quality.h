#pragma once
// The six picture-quality levels the player chooses between, cheapest first. Each level
// trades picture for speed in every way at once.
namespace lt {

struct QualityLevel {
    const char* name;
    float renderScale;      // the 3D scene is drawn at this fraction of the window's size
    int lightsPerObject;    // the brightest lights that reach each object
    bool cullBeyondFog;     // with fog, objects wholly past its end are not drawn at all
    float particleBudget;   // the share of each particle system's maxParticles allowed
    int msaaSamples;        // multisampling of the 3D scene (held to what GL offers)
};

constexpr int kQualityLevels = 6;
constexpr int kMaxLightsPerObject = 8;
#ifdef __EMSCRIPTEN__
// A browser tab is most often a phone's: no multisampling, three quarters of the pixels.
constexpr int kDefaultQuality = 2;
#else
constexpr int kDefaultQuality = 3;
#endif

// The level for 0..5; values outside are held to the nearest end.
const QualityLevel& Quality(int level);

}  // namespace lt
