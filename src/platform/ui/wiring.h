#pragma once
// Calls a control makes from the level data, written as entries
//     "Path/To/Object:ComponentType.Operation"
// (object path from the level's root, the target component's type name, and one of the
// operations it lists in Operations()). Several entries run in order. Entries are looked
// up each time they run, so a target created or removed later is found or missed then;
// UiSystem::ValidateWiring checks every entry of a level at load.
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace lt {

class Scene;

class WiredControl {
public:
    virtual ~WiredControl() = default;
    struct Entries {
        const char* field;
        const std::vector<std::string>* calls;
    };
    virtual std::vector<Entries> WiredEntries() const = 0;
};

namespace wiring {

// Splits an entry; false (with the reason) when it is not of the form above.
bool Parse(const std::string& entry, WiredCall& out, std::string& why);
// The parsed entries (unparsable ones as given, in `object`), for the scene dump.
std::vector<WiredCall> Describe(const WiredControl& control);
// Why the entry does not resolve in `scene`, or "" when it does.
std::string Check(Scene& scene, const std::string& entry);
// Throws std::runtime_error naming the control's object, field and entry on the first
// entry that does not resolve.
void Validate(const Component& owner, const WiredControl& control);
// Runs the entries in order. One that does not resolve is reported to the engine's
// report log (once per entry) and skipped; a missing link inside a call ends that call.
void Run(Component& owner, const char* field, const std::vector<std::string>& entries);

}  // namespace wiring
}  // namespace lt
