/*
 * Turns the text entries of a control into calls on components of the scene. Parse splits an
 * entry, and Resolve follows its parts from object to component to operation. Check, Validate and
 * Run all go through Resolve, so an entry is judged by the same lookup at validation and when it
 * runs. Validate stops at the first bad entry with an exception, while Run reports it and carries
 * on.
 */
#include "platform/ui/wiring.h"

#include <stdexcept>

#include "platform/loop/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/scene.h"

namespace lt::wiring {

bool Parse(const std::string& entry, WiredCall& out, std::string& why) {
    // The last colon splits off the object path, so the path itself may hold colons. In
    // "Menu/Panel:Lang.RU" the colon is at 10 and the dot at 15, giving "Menu/Panel", "Lang" and
    // "RU".
    std::size_t colon = entry.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        why = "expected \"Path/To/Object:ComponentType.Operation\"";
        return false;
    }
    std::size_t dot = entry.find('.', colon + 1);
    if (dot == std::string::npos || dot == colon + 1 || dot + 1 == entry.size()) {
        why = "expected \"ComponentType.Operation\" after the ':'";
        return false;
    }
    // `out` is written only once both separators are found, so a failed parse leaves it as it was.
    out.object = entry.substr(0, colon);
    out.component = entry.substr(colon + 1, dot - colon - 1);
    out.operation = entry.substr(dot + 1);
    return true;
}

std::vector<WiredCall> Describe(const WiredControl& control) {
    std::vector<WiredCall> out;
    for (const auto& e : control.WiredEntries())
        for (const std::string& entry : *e.calls) {
            WiredCall call;
            std::string why;
            if (!Parse(entry, call, why)) call = {entry, "", ""};
            out.push_back(std::move(call));
        }
    return out;
}

namespace {

// The outcome of a lookup: either the reason it failed, with an empty call, or an empty error and
// the operation to run.
struct Resolved {
    std::string error;
    std::function<void()> call;
};

// Each failing step returns its own message, and the later ones list what the target does have, so
// a misspelt entry can be corrected from the message alone.
Resolved Resolve(Scene& scene, const std::string& entry) {
    WiredCall c;
    std::string why;
    if (!Parse(entry, c, why)) return {why, {}};
    GameObject* target = scene.Find(c.object);
    if (!target) return {"no object \"" + c.object + "\" in the level", {}};
    Component* comp = target->GetComponent(c.component);
    if (!comp) {
        std::string has;
        for (auto& k : target->Components()) has += std::string(has.empty() ? "" : ", ") + k->TypeName();
        // Tells a type name that is not registered at all from a known component that this object
        // lacks.
        std::string known = ComponentRegistry::Instance().Has(c.component) ? "" : " (no component type has that name)";
        return {"object \"" + c.object + "\" has no " + c.component + known + "; it has: " + (has.empty() ? "nothing" : has),
                {}};
    }
    OperationList ops;
    comp->Operations(ops);
    std::string names;
    for (auto& op : ops.ops) {
        // The call is copied into the result, because the operation list is local and ends with
        // this function.
        if (c.operation == op.name) return {"", op.call};
        names += std::string(names.empty() ? "" : ", ") + op.name;
    }
    return {c.component + " on \"" + c.object + "\" has no operation \"" + c.operation + "\"; it has: " +
                (names.empty() ? "none" : names),
            {}};
}

}  // namespace

std::string Check(Scene& scene, const std::string& entry) { return Resolve(scene, entry).error; }

void Validate(const Component& owner, const WiredControl& control) {
    Scene& scene = owner.Object().GetScene();
    for (const auto& e : control.WiredEntries())
        for (const std::string& entry : *e.calls) {
            std::string why = Check(scene, entry);
            if (!why.empty())
                throw std::runtime_error(std::string(owner.TypeName()) + " \"" + owner.Object().Path() +
                                         "\" " + e.field + " entry \"" + entry + "\": " + why);
        }
}

void Run(Component& owner, const char* field, const std::vector<std::string>& entries) {
    Scene& scene = owner.Object().GetScene();
    for (const std::string& entry : entries) {
        // Resolved just before its turn, not all up front, so an entry sees what the entries
        // before it changed in the scene.
        Resolved r = Resolve(scene, entry);
        if (!r.call) {
            owner.Svc().diag->Line(std::string(owner.TypeName()) + " \"" + owner.Object().Path() + "\" " + field +
                                   " entry \"" + entry + "\": " + r.error);
            continue;
        }
        scene.Invoke(owner, r.call);
    }
}

}  // namespace lt::wiring
