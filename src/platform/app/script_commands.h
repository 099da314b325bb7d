#pragma once
// The script's words, one row each: the parser checks a line by its row, the host runs it
// by its row and --record writes it by its row. A new word (another advert service's
// outcome, say) is one more row in script_commands.cpp, with its help line in the README.
#include "platform/commands/commands.h"

namespace lt {

class Engine;
class Host;
class UiSystem;
class SimulatedVideoAdverts;
class SimulatedAdNetwork;
class AdvertDecision;

// What a script command acts on.
struct ScriptTarget {
    Host& host;
    Engine& engine;
    UiSystem& ui;
    SimulatedVideoAdverts& video;
    AdvertDecision& adverts;  // the next advert of either advert service
    SimulatedAdNetwork& network;
};

const CommandTable<ScriptTarget>& ScriptCommands();
// `touch down|move|up`, in TouchEvent::Phase order.
const std::vector<std::string>& TouchPhaseWords();

}  // namespace lt
