// The slot-record key builders: the exact texts the saves are stored under, and a clear
// refusal of a misspelt part (it would store under a key that nothing ever reads).
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "persistence/keys.h"

namespace lt::test {
namespace {

TEST(SlotKeys, AreBuiltInDecimalWithoutLeadingZeros) {
    struct Case { std::string built; const char* text; };
    const Case cases[] = {
        {keys::SlotRequest(0), "Seve0"},          {keys::SlotRequest(8), "Seve8"},
        {keys::SlotUsed(3), "Save3"},             {keys::SlotLevel(3), "SceneOpen3"},
        {keys::SlotHealth(3), "Heps3"},           {keys::SlotPlayer(3, "YR"), "Save3PlayerYR"},
        {keys::SlotPlayer(8, "X"), "Save8PlayerX"}, {keys::SlotItem(3, "Lom"), "SaveItm3Lom"},
        {keys::SlotItem(3, "skotch", "ZR"), "SaveItm3skotchZR"}, {keys::SlotItem(1, "Vodka", "Y"), "SaveItm1VodkaY"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.built, c.text);
}

TEST(SlotKeys, RefuseAPartNoRecordUses) {
    struct Case { const char* what; std::function<std::string()> build; };
    const Case cases[] = {
        {"player suffix", [] { return keys::SlotPlayer(3, "XR"); }},
        {"player suffix case", [] { return keys::SlotPlayer(3, "yr"); }},
        {"item suffix", [] { return keys::SlotItem(3, "Lom", "R"); }},
        {"item name", [] { return keys::SlotItem(3, "Skotch"); }},
    };
    for (const Case& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("keys::Slot"), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace lt::test
