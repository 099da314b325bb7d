#include <cstdlib>

#include "platform/app/runner.h"
#include "platform/math/numbers.h"

namespace lt {

const char* Usage() {
    return "usage: lintara [--headless] [--data DIR] [--levels DIR] [--level N] [--seconds S] [--seed K]\n"
           "               [--window WxH] [--script FILE] [--record FILE] [--dump FILE]\n"
           "               [--screenshot FILE] [--measure]\n";
}

RunOptions ParseOptions(const std::vector<std::string>& args) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") o.headless = true;
        else if (a == "--measure") o.measure = true;
        else if (a == "--data") o.dataDir = value();
        else if (a == "--levels") o.levelsDir = value();
        else if (a == "--script") o.script = value();
        else if (a == "--record") o.record = value();
        else if (a == "--dump") o.dump = value();
        else if (a == "--screenshot") o.screenshot = value();
        else if (a == "--level") {
            auto n = ParseInt(value());
            if (!n || *n < 0) throw UsageError("--level needs a level index, got " + args[i]);
            o.level = *n;
        } else if (a == "--seconds") {
            auto s = ParseFloat(value());
            if (!s || *s < 0) throw UsageError("--seconds needs a number of seconds, got " + args[i]);
            o.seconds = *s;
        } else if (a == "--seed") {
            const std::string& v = value();
            char* end = nullptr;
            unsigned long long k = std::strtoull(v.c_str(), &end, 10);
            if (v.empty() || *end != '\0') throw UsageError("--seed needs a whole number, got " + v);
            o.seed = k;
        } else if (a == "--window") {
            const std::string& v = value();
            std::size_t x = v.find('x');
            auto w = x == std::string::npos ? std::nullopt : ParseInt(v.substr(0, x));
            auto h = x == std::string::npos ? std::nullopt : ParseInt(v.substr(x + 1));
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
