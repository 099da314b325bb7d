// Menu states applied to a panel's list of switchable objects, and the numbered button
// operations that the panels register under their design names.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine_fixture.h"
#include "hero/docher_invent.h"
#include "menus/menu_game.h"
#include "menus/menu_glav.h"
#include "menus/menu_states.h"

namespace lt::test {
namespace {

struct Panel {
    std::unique_ptr<Engine> engine = MakeEngine();
    // Declared after the engine, so it is destroyed first, while the objects its links point to
    // still exist.
    LinkList<GameObject> entries;
    // Entries E0..E3, with E0 and E3 shown and E1, E2 hidden; E3 is listed twice (3 and 4).
    Panel() {
        LoadJson(*engine, R"({"objects": [{"name": "E0"}, {"name": "E1", "active": false},
            {"name": "E2", "active": false}, {"name": "E3"}]})");
        for (const char* name : {"E0", "E1", "E2", "E3", "E3"}) {
            entries.items.emplace_back();
            entries.items.back() = engine->GetScene().Find(name);
        }
    }
    std::string Shown() const {
        std::string s;
        for (const char* name : {"E0", "E1", "E2", "E3"}) s += engine->GetScene().Find(name)->ActiveSelf() ? 'A' : 'I';
        return s;
    }
};

TEST(MenuStates, ShowTheAsHideTheIsAndLeaveTheRest) {
    struct Case {
        const char* pattern;
        const char* shown;  // E0..E3 after it
    };
    // Every row starts from AIIA. The rows ---AI and ---IA give the same result, so a hide wins
    // whichever of E3's two entries carries it.
    const Case cases[] = {
        {"-----", "AIIA"},  // nothing switched
        {"IAA--", "IAAA"},
        {"A-I-I", "AIII"},
        {"---AI", "AIII"},  // shown, then hidden under its second index: hidden wins
        {"---IA", "AIII"},
        {"AA", "AAIA"},     // a shorter pattern leaves the entries past it alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        Panel p;
        ApplyStates(p.entries, MenuState{"case", c.pattern});
        EXPECT_EQ(p.Shown(), c.shown);
    }
}

TEST(MenuStates, StopAtAnEmptyEntryOnlyWhereTheySwitchIt) {
    Panel p;
    p.entries.items[1].Clear();
    // The - falls on the emptied entry 1, which is passed over; E0, E2 and E3 are switched off and
    // E1 was hidden from the start.
    EXPECT_NO_THROW(ApplyStates(p.entries, MenuState{"skips it", "I-II"}));
    EXPECT_EQ(p.Shown(), "IIII");
    // Here the second A has to switch the emptied entry, and that throws.
    EXPECT_THROW(ApplyStates(p.entries, MenuState{"switches it", "AA"}), MissingLink);
}

TEST(MenuStates, RefuseAPatternOfTheWrongLengthOrLetter) {
    constexpr MenuState good[] = {{"a", "AI-"}};
    constexpr MenuState shortOne[] = {{"a", "AI"}};
    constexpr MenuState badLetter[] = {{"a", "AIx"}};
    // The count must match exactly: two letters against three entries are refused here, although
    // ApplyStates itself accepts a shorter pattern.
    static_assert(StatesFit(good, 3));
    static_assert(!StatesFit(shortOne, 3));
    static_assert(!StatesFit(badLetter, 3));
}

struct Numbered {
    const char* component;
    std::unique_ptr<Component> (*make)();
    const char* prefix;
    int first, last;
};

class NumberedOperations : public testing::TestWithParam<Numbered> {};

TEST_P(NumberedOperations, GoByTheirDesignNamesOnceEach) {
    const Numbered& n = GetParam();
    OperationList ops;
    // The component is a temporary that dies with this statement, so afterwards the operations are
    // only compared by name, not run.
    n.make()->Operations(ops);
    // Runs one number past both ends to catch extra operations: for Itme 0 to 5 it also expects no
    // Itme-1 and no Itme6.
    for (int i = n.first - 1; i <= n.last + 1; ++i) {
        const std::string name = n.prefix + std::to_string(i);
        const auto count = std::count_if(ops.ops.begin(), ops.ops.end(), [&](const OperationList::Op& op) { return op.name == name; });
        EXPECT_EQ(count, i >= n.first && i <= n.last ? 1 : 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, NumberedOperations,
    testing::Values(Numbered{"MenuGame", []() -> std::unique_ptr<Component> { return std::make_unique<MenuGame>(); }, "Sa", 1, 8},
                    Numbered{"MenuGlav", []() -> std::unique_ptr<Component> { return std::make_unique<MenuGlav>(); }, "Sacn", 1, 8},
                    Numbered{"DocherInvent", []() -> std::unique_ptr<Component> { return std::make_unique<DocherInvent>(); }, "Itme", 0, 5}),
    [](const testing::TestParamInfo<Numbered>& p) { return std::string(p.param.component); });

}  // namespace
}  // namespace lt::test
