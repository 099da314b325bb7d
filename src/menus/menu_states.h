#pragma once
// Menu states: a panel's switchable objects are one index-addressed list of links, and a
// state is a named pattern over it, one letter per entry: 'A' shown, 'I' hidden, '-' left
// as it is. A new panel writes its states as rows and applies them with ApplyStates.
#include <span>
#include <string_view>

#include "platform/scene/object.h"

namespace lt {

struct MenuState {
    std::string_view name;
    std::string_view pattern;
};

// Every pattern has one letter per entry, each of them A, I or -; checked when compiling.
consteval bool StatesFit(std::span<const MenuState> states, std::size_t entries) {
    for (const MenuState& s : states) {
        if (s.name.empty() || s.pattern.size() != entries) return false;
        for (char c : s.pattern)
            if (c != 'A' && c != 'I' && c != '-') return false;
    }
    return true;
}

// Shows every 'A' entry first, then hides every 'I' entry, so an object listed twice ends
// hidden. Only the entries the pattern switches are read: an empty one of those stops the
// callback, as any missing link does.
inline void ApplyStates(const LinkList<GameObject>& entries, const MenuState& state) {
    for (std::size_t i = 0; i < state.pattern.size(); ++i)
        if (state.pattern[i] == 'A') entries[i]->SetActive(true);
    for (std::size_t i = 0; i < state.pattern.size(); ++i)
        if (state.pattern[i] == 'I') entries[i]->SetActive(false);
}

}  // namespace lt
