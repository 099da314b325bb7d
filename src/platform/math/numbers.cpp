/*
 * Rounds numbers, wraps angles and turns floats into text and back with the standard charconv
 * calls, which ignore the locale. Both parsers trim their input first and report failure as an
 * empty optional. RoundThroughText3 chains the fixed-decimal formatter into ParseFloat.
 */
#include "platform/math/numbers.h"

#include <charconv>
#include <cmath>

namespace lt {

int RoundHalfEven(float v) {
    double f = std::floor(static_cast<double>(v));
    double diff = static_cast<double>(v) - f;
    long long i = static_cast<long long>(f);
    if (diff > 0.5 || (diff == 0.5 && (i % 2 != 0))) ++i;
    return static_cast<int>(i);
}

float WrapDegrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;  // fmod of a tiny negative can round up to 360
    return r;
}

std::string FormatFloat(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string FormatFloat3(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    std::string s(buf, res.ptr);
    // A small negative such as -0.0004 would otherwise keep its sign.
    if (s == "-0.000") s = "0.000";
    return s;
}

// Infinity and NaN come back as 0, because ParseFloat rejects their text.
float RoundThroughText3(float v) { return ParseFloat(FormatFloat3(v)).value_or(0.0f); }

namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    // from_chars accepts a leading minus but not a plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    return t;
}
}  // namespace

std::optional<float> ParseFloat(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    float v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which callers must not receive.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    int v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace lt
