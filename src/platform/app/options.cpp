/*
 * Turns the command line's words into a RunOptions and holds the usage text. ParseOptions goes
 * through the words once, left to right; an option with a value moves the shared index on to that
 * value, and numbers pass through Exactly, whose empty result becomes a UsageError. RunGameMain
 * catches that error, prints it with Usage() and returns 2 before a host is built.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/app/runner.h"

namespace lt {

namespace {

// The longest run a headless --seconds may ask for (a year); the frame count of anything
// longer would not fit, and no test or soak needs more.
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

// The whole text is the number: no sign, space or trailing text that a C parser would
// quietly skip or wrap ("-1" is not a seed, " 5" is not 5).
template <class T>
std::optional<T> Exactly(const std::string& text) {
    const bool point = std::is_floating_point_v<T> && !text.empty() && text[0] == '.';
    // from_chars itself would take a minus for int and double, and words such as "inf" for double,
    // so the first character is checked beforehand. ".5" is let through for a double but not for
    // an int.
    if (text.empty() || !((text[0] >= '0' && text[0] <= '9') || point)) return std::nullopt;
    T v{};
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // "12x" stops at the x, short of the end, and a number too large for T sets ec; both give
    // nullopt, not a cut or wrapped value.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(v)) return std::nullopt;
    }
    return v;
}

}  // namespace

const char* Usage() {
    return "usage: lintara [--headless] [--data DIR] [--levels DIR] [--level N] [--seconds S] [--seed K]\n"
           "               [--window WxH] [--script FILE] [--record FILE] [--dump FILE]\n"
           "               [--screenshot FILE] [--measure] [--quality Q] [--unpaced]\n";
}

RunOptions ParseOptions(const std::vector<std::string>& args) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option and args[i] in the
        // messages below names the value. The next word is taken whatever it looks like, even one
        // starting with "--".
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--measure") o.measure = true;
        else if (a == "--unpaced") o.unpaced = true;
        else if (a == "--data") o.dataDir = value();
        else if (a == "--levels") o.levelsDir = value();
        else if (a == "--script") o.script = value();
        else if (a == "--record") o.record = value();
        else if (a == "--dump") o.dump = value();
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--level") {
            auto n = Exactly<int>(value());
            if (!n) throw UsageError("--level needs a level index, got " + args[i]);
            o.level = *n;
        } else if (a == "--quality") {
            auto q = Exactly<int>(value());
            // Exactly has already refused a sign, so the upper bound is enough to keep q within 0
            // to 5.
            if (!q || *q > 5) throw UsageError("--quality needs a picture quality from 0 to 5, got " + args[i]);
            o.quality = *q;
        } else if (a == "--seconds") {
            auto s = Exactly<double>(value());
            // Both ends are allowed. The cast to a whole number makes the message say 31536000,
            // without the decimals to_string gives a double.
            if (!s || *s > kMaxSeconds)
                throw UsageError("--seconds needs a number of seconds from 0 to " + std::to_string(static_cast<long long>(kMaxSeconds)) + ", got " + args[i]);
            o.seconds = *s;
        } else if (a == "--seed") {
            const std::string& v = value();
            auto k = Exactly<std::uint64_t>(v);
            if (!k) throw UsageError("--seed needs a whole number from 0 to 18446744073709551615, got " + v);
            o.seed = *k;
        } else if (a == "--window") {
            const std::string& v = value();
            std::size_t x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : Exactly<int>(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : Exactly<int>(v.substr(x + 1));
            // "1280x720" splits at index 4 into "1280" and "720". Without an x both halves are
            // empty, and "1280x720x2" fails because "720x2" is not wholly a number. Each side may
            // be 64 to 16384, ends included.
            if (!w || !h || *w < 64 || *h < 64 || *w > 16384 || *h > 16384) throw UsageError("--window needs WIDTHxHEIGHT, e.g. 1280x720, got " + v);
            o.width = *w;
            o.height = *h;
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    return o;
}

}  // namespace lt
