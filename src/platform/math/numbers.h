#pragma once
// Number rules shared by the game: rounding, clamping and the text forms of floats.
// Text always uses "." as the decimal point, whatever the machine's locale.
#include <optional>
#include <string>
#include <string_view>

namespace lt {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
// Rounds to the nearest integer; a value exactly halfway goes to the even one.
int RoundHalfEven(float v);
// Interpolation between a and b with t held in 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Wraps an angle in degrees into [0, 360).
float WrapDegrees(float degrees);

// Shortest text that reads back as the same float: 33.6f -> "33.6", 20.f -> "20".
std::string FormatFloat(float v);
// Fixed three decimals, as the save slots store them: 1.23456 -> "1.235".
std::string FormatFloat3(float v);
// Rounds through the three-decimal text and back, as a save slot does.
float RoundThroughText3(float v);
// Parses a whole decimal number ("12", "-3.5", "1e3"); nothing else, no trailing text.
std::optional<float> ParseFloat(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace lt
