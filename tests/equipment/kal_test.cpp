// The keypad: only its close button does anything.
#include <gtest/gtest.h>

#include "equipment/kal.h"
#include "platform/ui/text.h"
#include "world/world_fixture.h"

namespace lt::test::world {
namespace {

// Both texts start with a visible string, so anything a key wrote into them, or cleared from them,
// would show. Key7 is linked to its handler as a real key would be.
const char* const kKeypadLevel = R"(
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Keypad", "components": [{"type": "Image"}, {"type": "Kal", "t1": "Canvas/Keypad/Code", "t2": "Canvas/Keypad/Hint"}],
     "children": [
       {"name": "Code", "components": [{"type": "Text", "text": "____"}]},
       {"name": "Hint", "components": [{"type": "Text", "text": "ENTER CODE"}]},
       {"name": "Key7", "components": [{"type": "Image"}, {"type": "Button", "onClick": ["Canvas/Keypad:Kal.b7"]}]}]}]})";

// Calls every handler by name on one keypad without resetting it. The ten digits come before plac,
// so digits gathered silently would also have to show no effect when entered.
TEST(Keypad, DigitsAndEnterChangeNothing) {
    LevelHost lv = WorldLevel(kKeypadLevel);
    lv.Frame();
    Kal& pad = lv.Get<Kal>("Canvas/Keypad");
    for (const char* key : {"b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b0", "plac"}) {
        LevelHost::Call(pad, key);
        lv.Frame();
        EXPECT_EQ(lv.Get<Text>("Canvas/Keypad/Code").text, "____") << key;
        EXPECT_EQ(lv.Get<Text>("Canvas/Keypad/Hint").text, "ENTER CODE") << key;
        EXPECT_TRUE(lv.Find("Canvas/Keypad").ActiveSelf()) << key;
    }
}

// Only the panel's own flag is switched off. The children are checked through ActiveInHierarchy,
// which is false as soon as a parent is inactive.
TEST(Keypad, CloseHidesThePanelWithEveryChild) {
    LevelHost lv = WorldLevel(kKeypadLevel);
    lv.Frame();
    LevelHost::Call(lv.Get<Kal>("Canvas/Keypad"), "exi");
    EXPECT_FALSE(lv.Find("Canvas/Keypad").ActiveSelf());
    for (const char* child : {"Canvas/Keypad/Code", "Canvas/Keypad/Hint", "Canvas/Keypad/Key7"})
        EXPECT_FALSE(lv.Find(child).ActiveInHierarchy()) << child;
}

}  // namespace
}  // namespace lt::test::world
