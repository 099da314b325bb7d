#pragma once
// One table of command words. Each row names a command, the kinds of its arguments, what
// it does and, where the command answers the player, its answer; reading, checking,
// running and writing a command all go through its row, so a new command is one row. The
// script (and what --record writes), the main menu's terminal and the in-game console each
// keep one table:
//
//     const CommandTable<Consol>& Consol::Commands() {
//         static const CommandTable<Consol> table{{
//             {"ironhex", {}, [](Consol& c, const CommandCall&) { ... }, "Бессмертие"},
//         }};
//         return table;
//     }
//     if (const auto* row = Commands().Find(vvod->text)) { Commands().Run(*this, {row->name}); tx1->text = row->reply; }
//
// A script line is `TIME NAME ARGS...` (ReadArgs checks the words after the name); the
// terminal and the console compare the whole typed line with the names (case and spaces
// count), so their commands take no arguments.
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lt {

enum class ArgKind { Word, Text, Number };

struct ArgSpec {
    ArgKind kind = ArgKind::Word;
    std::string name;                  // what a bad choice is called in errors; the command's name when empty
    std::vector<std::string> choices;  // the only words a Word may be; any word when empty
    bool optional = false;             // may be left out, and so may every argument after it
};

inline ArgSpec WordArg(std::vector<std::string> choices = {}, std::string name = "") {
    return {ArgKind::Word, std::move(name), std::move(choices), false};
}
inline ArgSpec TextArg() { return {ArgKind::Text, "", {}, false}; }
inline ArgSpec NumberArg() { return {ArgKind::Number, "", {}, false}; }
inline ArgSpec Optional(ArgSpec a) {
    a.optional = true;
    return a;
}

// One command as read: its arguments as written (quotes removed), with the Number ones
// also parsed, in order.
struct CommandCall {
    std::string name;
    std::vector<std::string> args;
    std::vector<double> numbers;
    int line = 0;  // where it was read (a script's line), 0 when typed
    std::string file;  // the script it was read from, for errors while it runs
};

// A word of a command line; a quoted one is a text.
struct CommandToken {
    std::string text;
    bool quoted = false;
};

// Checks the words after a command's name against its arguments and fills `call`
// (name set by the caller); returns the reason when they do not fit, else "".
std::string ReadArgs(std::string_view name, const std::vector<ArgSpec>& args, const std::vector<CommandToken>& words, CommandCall& call);
// The call written back as a script line's command part: name, then the arguments,
// texts (and words that need it) in double quotes with `"` and `\` escaped.
std::string WriteArgs(std::string_view name, const std::vector<ArgSpec>& args, const CommandCall& call);
// "a", "a or b", "a, b or c".
std::string JoinChoices(const std::vector<std::string>& words);

template <class Target>
struct Command {
    std::string name;
    std::vector<ArgSpec> args;
    std::function<void(Target&, const CommandCall&)> run;  // may be empty: the command only answers
    std::string reply;  // a terminal's or console's answer; empty where nothing answers
};

template <class Target>
class CommandTable {
public:
    // A name given twice is a mistake in the table, refused at once.
    CommandTable(std::initializer_list<Command<Target>> rows) : rows_(rows) {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            for (std::size_t k = 0; k < i; ++k)
                if (rows_[i].name == rows_[k].name) throw std::logic_error("command \"" + rows_[i].name + "\" is in the table twice");
    }
    const Command<Target>* Find(std::string_view name) const {
        for (const auto& row : rows_)
            if (row.name == name) return &row;
        return nullptr;
    }
    const std::vector<Command<Target>>& Rows() const { return rows_; }
    // Runs the call by its row; false when no row has its name.
    bool Run(Target& target, const CommandCall& call) const {
        const Command<Target>* row = Find(call.name);
        if (!row) return false;
        if (row->run) row->run(target, call);
        return true;
    }
    // The call as a script would write it, by its row ("" when no row has its name).
    std::string Write(const CommandCall& call) const {
        const Command<Target>* row = Find(call.name);
        return row ? WriteArgs(row->name, row->args, call) : "";
    }

private:
    std::vector<Command<Target>> rows_;
};

// Words that stand for values (the advert outcomes, the stick sides), in one place for
// the script's checks and the code that acts on them.
template <class V>
class WordTable {
public:
    WordTable(std::initializer_list<std::pair<std::string, V>> rows) : rows_(rows) {}
    std::optional<V> Find(std::string_view word) const {
        for (const auto& [w, v] : rows_)
            if (w == word) return v;
        return std::nullopt;
    }
    std::vector<std::string> Words() const {
        std::vector<std::string> out;
        for (const auto& row : rows_) out.push_back(row.first);
        return out;
    }

private:
    std::vector<std::pair<std::string, V>> rows_;
};

}  // namespace lt
