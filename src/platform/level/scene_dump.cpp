/*
 * Writes the state of a scene as JSON. DumpScene walks the objects, reads each component through
 * the same Fields call the loader uses to set it, and gathers wired controls in a separate list;
 * DumpHistory then adds sounds, logs and waiting sequences from the scene's services. Floats pass
 * through Tidy on the way out, so numbers read as short as they were authored.
 */
#include "platform/level/scene_dump.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "platform/audio/audio.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/math/numbers.h"
#include "platform/services/services.h"

namespace lt {

namespace {
using json = nlohmann::json;

// Floats as their shortest text, so the dump reads 33.6 and not 33.599998474121094.
double Tidy(float v) {
    // Goes through text because widening a float directly would carry its rounding error into the
    // double. If the text does not parse as a number, the result is 0.
    std::string s = FormatFloat(v);
    double d = 0;
    std::from_chars(s.data(), s.data() + s.size(), d);
    return d;
}
json V3(Vec3 v) { return json::array({Tidy(v.x), Tidy(v.y), Tidy(v.z)}); }

// Narrows each value back to float before tidying, so it suits just trees whose fractions began as
// floats. Whole numbers and bools stay as they are.
void TidyFloats(json& j) {
    if (j.is_number_float()) j = Tidy(j.get<float>());
    else if (j.is_array() || j.is_object())
        for (auto& e : j) TidyFloats(e);
}
json LogLines(const Log& log) {
    json out = json::array();
    // Lines and frames are matched by index, so the log must hold a frame for each line.
    for (std::size_t i = 0; i < log.Lines().size(); ++i) out.push_back({{"frame", log.Frames()[i]}, {"line", log.Lines()[i]}});
    return out;
}

// What happened and what is still going on: every sound, both logs, the waiting sequences.
void DumpHistory(const Scene& scene, json& out) {
    Services& s = scene.Svc();
    json sounds = json::array();
    for (const Audio::HeardSound& h : s.audio->Heard())
        sounds.push_back({{"frame", h.frame},
                          {"clip", h.clip},
                          {"source", h.source.empty() ? json(nullptr) : json(h.source)},
                          {"gain", Tidy(h.gain)}});
    out["sounds"] = sounds;
    out["log"] = LogLines(*s.log);
    out["diagnostics"] = LogLines(*s.diag);
    json sequences = json::array();
    for (const Scene::RunningSequence& r : scene.RunningSequences()) {
        json entry = {{"object", r.owner->Object().Path()}, {"component", r.owner->TypeName()}};
        // A timed wait gives both the end time and what is left: resumeAt 12.5 at time 10 gives
        // 2.5 seconds. A wait already due shows 0, not a negative number.
        if (r.nextFrame) entry["waits"] = "next frame";
        else entry["waits"] = {{"until", Tidy(float(r.resumeAt))}, {"seconds", Tidy(float(std::max(0.0, r.resumeAt - s.time->time)))}};
        sequences.push_back(entry);
    }
    out["sequences"] = sequences;
}
}  // namespace

json DumpScene(const Scene& scene, int levelIndex) {
    json objects = json::array();
    json wiring = json::array();
    for (auto& o : scene.Objects()) {
        // Removed objects can still be in the scene's list, and the dump leaves them out.
        if (o->Removed()) continue;
        json comps = json::array();
        for (auto& c : o->Components()) {
            FieldCollector fc;
            c->Fields(fc);
            // Starts as an object so that a component without fields shows {} and not null.
            json fields = json::object();
            for (auto& f : fc.fields) fields[f.name] = FieldToJson(f.field);
            TidyFloats(fields);
            comps.push_back({{"type", c->TypeName()}, {"enabled", c->enabled}, {"fields", fields}});
            auto calls = c->Wiring();
            // Components that call nothing get no entry, which keeps "buttons" to the wired
            // controls.
            if (!calls.empty()) {
                json list = json::array();
                for (auto& call : calls)
                    list.push_back({{"object", call.object}, {"component", call.component}, {"operation", call.operation}});
                wiring.push_back({{"path", o->Path()}, {"component", c->TypeName()}, {"calls", list}});
            }
        }
        objects.push_back({{"path", o->Path()},
                           {"name", o->name},
                           {"tag", o->tag},
                           {"layer", o->layer},
                           {"activeSelf", o->ActiveSelf()},
                           {"activeInHierarchy", o->ActiveInHierarchy()},
                           {"position", V3(o->transform.Position())},
                           {"eulerAngles", V3(o->transform.EulerAngles())},
                           {"components", comps}});
    }
    json out = {{"level", levelIndex}, {"objects", objects}, {"buttons", wiring}};
    DumpHistory(scene, out);
    return out;
}

void WriteSceneDump(const Scene& scene, int levelIndex, const std::string& path) {
    // Opened before the dump is built, so an unwritable path fails without walking the scene. An
    // existing file is replaced.
    std::ofstream out(path);
    if (!out) throw std::runtime_error("dump: cannot write " + path);
    out << DumpScene(scene, levelIndex).dump(1) << "\n";
}

}  // namespace lt
