// Field values to and from JSON, shared by the level loader and the scene dump.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/level/level_loader.h"
#include "platform/level/scene_dump.h"
#include "platform/scene/object.h"

namespace lt {

namespace {

using json = nlohmann::json;

// Does not return, so callers go on as if the value had passed their check.
[[noreturn]] void Expected(const char* what, const json& got) {
    throw std::runtime_error(std::string("expected ") + what + ", got " + Excerpt(got));
}

// A soft limit: Brief tests it before adding a piece, so an excerpt can run somewhat past it.
constexpr std::size_t kExcerptBytes = 60;
constexpr int kExcerptDepth = 3;

// The longest start of `text` of at most `bytes` bytes that does not split a UTF-8 letter.
std::string_view Head(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    // text[cut] is the first byte left out. While it is a continuation byte (binary 10xxxxxx) the
    // cut falls inside a letter, so it moves back. For "a" followed by forty 2-byte letters and a
    // limit of 60, byte 60 is a continuation and the cut becomes 59.
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}

// Head's counterpart for the end of a text: here the cut moves forward to the start of a letter,
// so the result may be shorter than `bytes` but not longer.
std::string_view Tail(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t cut = text.size() - bytes;
    while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) ++cut;
    return text.substr(cut);
}

// Writes `v` as JSON until `out` is full, at most kExcerptDepth levels deep.
void Brief(const json& v, std::string& out, int depth) {
    // A key written just before the call may have used up the room; its value is then left out.
    if (out.size() > kExcerptBytes) return;
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        std::string_view head = Head(s, kExcerptBytes);
        // dump() adds the quotes and escapes, and throws on broken UTF-8, which is why the text is
        // cut by Head.
        out += json(std::string(head)).dump();
        // Inserted one byte before the end, which puts the mark inside the closing quote.
        if (head.size() < s.size()) out.insert(out.size() - 1, "…");
    } else if (v.is_array() || v.is_object()) {
        const bool array = v.is_array();
        out += array ? '[' : '{';
        // The outermost value has depth 0, so [[[[1]]]] becomes [[[[…]]]]. An empty list or object
        // is still shown as it is.
        if (depth >= kExcerptDepth && !v.empty()) out += "…";
        else {
            bool first = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                // Leaves the loop rather than the function, so the closing bracket is still
                // written.
                if (out.size() > kExcerptBytes) { out += ",…"; break; }
                if (!first) out += ',';
                first = false;
                if (!array) out += json(std::string(Head(it.key(), kExcerptBytes))).dump() + ':';
                Brief(*it, out, depth + 1);
            }
        }
        out += array ? ']' : '}';
    } else {
        out += v.dump();
    }
}

}  // namespace

// A list of a hundred ones shows 31 of them: each adds two bytes, and the 31st takes the text to
// 62, past the limit of 60.
std::string Excerpt(const json& value) {
    std::string out;
    Brief(value, out, 0);
    return out;
}

// The limit covers the kept text only; the "…" comes on top of it.
std::string Clipped(std::string_view text, std::size_t bytes) {
    std::string_view head = Head(text, bytes);
    return std::string(head) + (head.size() < text.size() ? "…" : "");
}

// Puts quotes around the text without escaping what is inside, unlike the strings in Excerpt.
std::string Quoted(std::string_view text) {
    std::string_view head = Head(text, kExcerptBytes);
    return "\"" + std::string(head) + (head.size() < text.size() ? "…\"" : "\"");
}

std::string QuotedPath(std::string_view path) {
    // Keeps the end of a long path, up to 180 bytes, since the last names are what tell one path
    // from another.
    std::string_view tail = Tail(path, 3 * kExcerptBytes);
    return (tail.size() < path.size() ? "\"…" : "\"") + std::string(tail) + "\"";
}

namespace {

float Number(const json& v, const char* what) {
    if (!v.is_number()) Expected(what, v);
    // A number past a float's range would turn into infinity and spread through the maths.
    const float f = v.get<float>();
    // 1e39, for example, fits the double that JSON holds but not a float, whose largest value is
    // about 3.4e38.
    if (!std::isfinite(f)) Expected((std::string(what) + " within a float's range").c_str(), v);
    return f;
}

// Callers index the first `minN` results without checking. A wrong length reports the whole value,
// a wrong element only that element, both under the same `what`.
std::vector<float> Numbers(const json& v, std::size_t minN, std::size_t maxN, const char* what) {
    if (!v.is_array() || v.size() < minN || v.size() > maxN) Expected(what, v);
    std::vector<float> out;
    for (auto& e : v) out.push_back(Number(e, what));
    return out;
}

}  // namespace

// The value must be stored as an integer: 3 is accepted, 3.0 is not.
int WholeNumber(const json& v, const char* what) {
    // A 32-bit int: a bigger number would wrap silently to some other value.
    if (!v.is_number_integer()) Expected(what, v);
    // JSON holds signed and unsigned integers apart, so each is compared in its own type. Read as
    // signed, an unsigned value above the 64-bit signed range would turn negative and could slip
    // under the upper limit.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX)
                               : v.get<std::int64_t>() < INT32_MIN || v.get<std::int64_t>() > INT32_MAX)
        Expected("a whole number that fits 32 bits", v);
    return static_cast<int>(v.get<std::int64_t>());
}

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Text channels are scaled from 0..255 to 0..1, while list channels are taken as given: [255, 0,
// 0] keeps a red of 255. Alpha is 1 when left out.
Color ReadColor(const json& v) {
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            // Seven characters give three rounds and nine give four, so the fourth channel keeps
            // its 1 when no alpha is written. "#ff8000" gives 1, 128/255 (about 0.5) and 0.
            for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
                // The channel computed from a bad digit is never used, because `ok` sends the text
                // on to the error below.
                if (hi < 0 || lo < 0) ok = false;
                c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) return {c[0], c[1], c[2], c[3]};
        }
        Expected("a colour [r,g,b], [r,g,b,a] or \"#rrggbb\"", v);
    }
    auto n = Numbers(v, 3, 4, "a colour [r,g,b], [r,g,b,a] or \"#rrggbb\"");
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

Vec3 ReadVec3(const json& v) {
    auto n = Numbers(v, 3, 3, "a vector [x,y,z]");
    return {n[0], n[1], n[2]};
}

// Replaces the list's contents rather than adding to them. Items gather in a separate vector
// first, so an element that throws leaves `out` as it was.
template <class T, class F>
void ReadList(const json& v, std::vector<T>& out, F&& one) {
    if (!v.is_array()) Expected("a list", v);
    std::vector<T> items;
    for (auto& e : v) items.push_back(one(e));
    out = std::move(items);
}

}  // namespace

// The kind of pointer held in `field` picks the branch, and so the JSON form that is accepted.
// Each branch checks the value before it stores anything, so a field keeps its old value when this
// throws.
void ReadFieldValue(const json& v, const FieldRef& field) {
    std::visit(
        [&](auto target) {
            using P = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<P, bool*>) {
                if (!v.is_boolean()) Expected("true or false", v);
                *target = v.get<bool>();
            } else if constexpr (std::is_same_v<P, int*>) {
                *target = WholeNumber(v, "a whole number");
            } else if constexpr (std::is_same_v<P, float*>) {
                *target = Number(v, "a number");
            } else if constexpr (std::is_same_v<P, std::string*>) {
                if (!v.is_string()) Expected("a text", v);
                *target = v.get<std::string>();
            } else if constexpr (std::is_same_v<P, Vec2*>) {
                auto n = Numbers(v, 2, 2, "a vector [x,y]");
                *target = {n[0], n[1]};
            } else if constexpr (std::is_same_v<P, Vec3*>) {
                *target = ReadVec3(v);
            } else if constexpr (std::is_same_v<P, Quat*>) {
                *target = Quat::Euler(ReadVec3(v));
            } else if constexpr (std::is_same_v<P, Color*>) {
                *target = ReadColor(v);
            } else if constexpr (std::is_same_v<P, std::vector<bool>*>) {
                ReadList(v, *target, [](const json& e) {
                    if (!e.is_boolean()) Expected("a list of true or false", e);
                    return e.get<bool>();
                });
            } else if constexpr (std::is_same_v<P, std::vector<int>*>) {
                ReadList(v, *target, [](const json& e) { return WholeNumber(e, "a list of whole numbers"); });
            } else if constexpr (std::is_same_v<P, std::vector<float>*>) {
                ReadList(v, *target, [](const json& e) { return Number(e, "a list of numbers"); });
            } else if constexpr (std::is_same_v<P, std::vector<std::string>*>) {
                ReadList(v, *target, [](const json& e) {
                    if (!e.is_string()) Expected("a list of texts", e);
                    return e.get<std::string>();
                });
            } else if constexpr (std::is_same_v<P, std::vector<Vec3>*>) {
                ReadList(v, *target, ReadVec3);
            } else if constexpr (std::is_same_v<P, std::vector<Color>*>) {
                ReadList(v, *target, ReadColor);
            } else if constexpr (std::is_same_v<P, EnumField>) {
                // A name, or the index of one: any other number would stand for no value.
                std::string names;
                // Lives outside the loop because the number of names is needed afterwards, for the
                // range check and the message. The name table ends with a null pointer.
                int count = 0;
                for (; target.names[count]; ++count) {
                    if (v.is_string() && v.get<std::string>() == target.names[count]) {
                        *target.value = count;
                        return;
                    }
                    names += (count ? ", " : "") + std::string(target.names[count]);
                }
                if (v.is_number_integer()) {
                    // Takes signed and unsigned apart as WholeNumber does. With three names, 0 to
                    // 2 are accepted, while 3 and -1 end in the error.
                    const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() < static_cast<std::uint64_t>(count)
                                                                : v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() < count;
                    if (inRange) {
                        *target.value = static_cast<int>(v.get<std::int64_t>());
                        return;
                    }
                }
                Expected(("one of " + names + " (or 0.." + std::to_string(count - 1) + ")").c_str(), v);
            } else if constexpr (std::is_same_v<P, AnimationCurve*>) {
                if (!v.is_array()) Expected("a curve [[time, value, inTangent, outTangent]...]", v);
                // Filled apart from the target, so a bad key leaves the old curve in place. Keys
                // with equal times stay in file order, as the sort is stable.
                AnimationCurve c;
                for (auto& k : v) {
                    auto n = Numbers(k, 2, 4, "a curve key [time, value, inTangent, outTangent]");
                    // Left-out tangents become 0: the key [0.5, 2] is stored as time 0.5, value 2,
                    // flat on both sides.
                    c.keys.push_back({n[0], n[1], n.size() > 2 ? n[2] : 0.0f, n.size() > 3 ? n[3] : 0.0f});
                }
                // Evaluation walks the keys in time order, whatever order the file gave.
                std::stable_sort(c.keys.begin(), c.keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
                *target = c;
            } else {
                // Reached for a link or a list of links. std::visit needs a branch for every kind
                // of field, so these are refused at run time.
                throw std::runtime_error("links are resolved by the loader");
            }
        },
        field);
}

namespace {
json LinkToJson(const LinkBase& link) {
    GameObject* o = link.Object();
    // A link without an object is written as null, not skipped, so entries in a list of links keep
    // their positions.
    if (!o) return nullptr;
    return o->IsTemplate() ? json(o->Path()) : json(o->Path());
}
json ColorJson(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }
json Vec3Json(const Vec3& p) { return json::array({p.x, p.y, p.z}); }
}  // namespace

// Mirrors ReadFieldValue: apart from links, each kind of field is written in a form that function
// takes. A new kind of field needs a look at both.
json FieldToJson(const FieldRef& field) {
    return std::visit(
        [](auto f) -> json {
            using P = std::decay_t<decltype(f)>;
            if constexpr (std::is_same_v<P, EnumField>) {
                // Walks the names up to the null pointer instead of indexing by the value, so a
                // value outside the table does not read past it; it is written as a plain number.
                for (int i = 0; f.names[i]; ++i)
                    if (i == *f.value) return f.names[i];
                return *f.value;
            } else if constexpr (std::is_same_v<P, LinkBase*>) {
                return LinkToJson(*f);
            } else if constexpr (std::is_same_v<P, LinkListBase*>) {
                json a = json::array();
                for (std::size_t i = 0; i < f->Size(); ++i) a.push_back(LinkToJson(f->At(i)));
                return a;
            } else if constexpr (std::is_same_v<P, Vec2*>) {
                return json::array({f->x, f->y});
            } else if constexpr (std::is_same_v<P, Vec3*>) {
                return Vec3Json(*f);
            } else if constexpr (std::is_same_v<P, Quat*>) {
                // Matches the angles ReadFieldValue expects. The numbers can differ from those in
                // the level file and still mean the same rotation.
                return Vec3Json(f->EulerAngles());
            } else if constexpr (std::is_same_v<P, Color*>) {
                return ColorJson(*f);
            } else if constexpr (std::is_same_v<P, std::vector<Vec3>*>) {
                json a = json::array();
                for (auto& p : *f) a.push_back(Vec3Json(p));
                return a;
            } else if constexpr (std::is_same_v<P, std::vector<Color>*>) {
                json a = json::array();
                for (auto& c : *f) a.push_back(ColorJson(c));
                return a;
            } else if constexpr (std::is_same_v<P, AnimationCurve*>) {
                json a = json::array();
                // Writes all four numbers even where the file gave fewer, so [0.5, 2] comes back
                // as [0.5, 2, 0, 0].
                for (auto& k : f->keys) a.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
                return a;
            } else {
                // Plain values, texts and lists of them go through the JSON library's own
                // conversion. A float widens to a double here, so 0.1 may show extra digits.
                return *f;
            }
        },
        field);
}

}  // namespace lt
