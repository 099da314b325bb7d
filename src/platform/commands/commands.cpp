/*
 * Checks a command's words against its argument specs and turns a checked call back into text.
 * ReadArgs fills a CommandCall or returns the message to show, and WriteArgs does the reverse from
 * the same specs. WriteArgs works from the argument texts, so a number comes out as it was typed.
 */
#include "platform/commands/commands.h"

#include <algorithm>

#include "platform/math/numbers.h"

namespace lt {

std::string JoinChoices(const std::vector<std::string>& words) {
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) out += i + 1 == words.size() ? " or " : ", ";
        out += words[i];
    }
    return out;
}

std::string ReadArgs(std::string_view name, const std::vector<ArgSpec>& args, const std::vector<CommandToken>& words, CommandCall& call) {
    const std::string quotedName = "\"" + std::string(name) + "\"";
    // Counts up to the first optional argument; whatever follows it may be left out too. With
    // three arguments of which the second is optional, 1 to 3 words are accepted.
    std::size_t required = 0;
    while (required < args.size() && !args[required].optional) ++required;
    // Settled before the loop, which indexes `args` by word position.
    if (words.size() < required || words.size() > args.size()) {
        std::string count = required == args.size() ? std::to_string(required)
                          : std::to_string(required) + (args.size() - required == 1 ? " or " : " to ") + std::to_string(args.size());
        return quotedName + " takes " + count + " arguments, got " + std::to_string(words.size());
    }
    // Lets a call be reused; after an error it holds just the arguments read before the bad one.
    call.args.clear();
    call.numbers.clear();
    for (std::size_t k = 0; k < words.size(); ++k) {
        const ArgSpec& a = args[k];
        const CommandToken& t = words[k];
        const std::string which = "argument " + std::to_string(k + 1) + " of " + quotedName;
        if (a.kind == ArgKind::Text && !t.quoted) return which + " must be a text in double quotes";
        if (a.kind == ArgKind::Number) {
            auto v = ParseFloat(t.text);
            if (t.quoted || !v) return which + " must be a number, got \"" + t.text + "\"";
            // `numbers` skips the other kinds, so its indexes differ from those of `args`: for the
            // words `left 3`, the 3 is args[1] but numbers[0].
            call.numbers.push_back(*v);
        }
        if (a.kind == ArgKind::Word && !a.choices.empty() && std::find(a.choices.begin(), a.choices.end(), t.text) == a.choices.end()) {
            // Without a name of its own, the first argument is called by the command's name and a
            // later one by its position.
            const std::string who = !a.name.empty() ? a.name : k == 0 ? std::string(name) : which;
            return who + " must be " + JoinChoices(a.choices) + ", got \"" + t.text + "\"";
        }
        call.args.push_back(t.text);
    }
    return "";
}

namespace {
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}
bool NeedsQuotes(const std::string& word) {
    return word.empty() || word.find_first_of(" \t\r\"#") != std::string::npos;
}
}  // namespace

std::string WriteArgs(std::string_view name, const std::vector<ArgSpec>& args, const CommandCall& call) {
    std::string out(name);
    for (std::size_t k = 0; k < call.args.size(); ++k) {
        const std::string& a = call.args[k];
        // A Text is quoted even when it is one plain word, because ReadArgs refuses a bare one. An
        // argument beyond the specs is treated as a plain word.
        bool text = k < args.size() && args[k].kind == ArgKind::Text;
        out += ' ';
        out += text || NeedsQuotes(a) ? Quote(a) : a;
    }
    return out;
}

}  // namespace lt
