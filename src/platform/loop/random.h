#pragma once
// The one shared random source. Its draws are defined here rather than by the standard
// library's distributions, so a seed gives the same game on every machine.
#include <cstdint>

namespace lt {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    // A float between a and b, both ends included.
    float Range(float a, float b);
    // An integer from a up to b: a included, b excluded (a when b <= a).
    int Range(int a, int b);
    // A float in [0, 1], both ends included.
    float Value();
    std::uint64_t Next();

private:
    std::uint64_t s_[4];
};

}  // namespace lt
