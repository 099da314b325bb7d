#include "ui_fixture.h"

namespace lt::test {
namespace {

class HitTest : public UiFixture {
protected:
    std::vector<std::string> clicks;
    Button& Listen(Button& b) {
        b.AddListener([this, &b] { clicks.push_back(b.Object().name); });
        return b;
    }
};

TEST_F(HitTest, TheTopMostShownElementTakesTheClick) {
    GameObject& canvas = MakeCanvas();
    Button& under = Listen(MakeButton("Under", canvas, {0, 0}, {300, 100}));
    Button& over = Listen(MakeButton("Over", canvas, {50, 0}, {300, 100}));  // a later sibling draws over
    Start();
    Tap(kCentre);
    Tap({520, 360});  // only the lower one is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"Over", "Under"}));

    clicks.clear();
    over.Object().SetActive(false);
    Tap(kCentre);
    over.Object().SetActive(true);
    over.enabled = false;  // a disabled button still blocks: its image catches the touch
    Tap(kCentre);
    over.enabled = true;
    over.Object().GetComponent<Image>()->raycastTarget = false;  // touches go through
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Under", "Under"}));
    (void)under;
}

TEST_F(HitTest, ATextOnAButtonPassesTheClickToIt) {
    GameObject& canvas = MakeCanvas();
    Button& b = Listen(MakeButton("Play", canvas, {0, 0}, {300, 100}));
    GameObject& label = MakeRect("Label", b.Object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    label.AddComponent<Image>();  // stands for the label's graphic
    Start();
    EXPECT_EQ(ui.HitTest(engine->GetScene(), kCentre), &label);
    Tap(kCentre);
    EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(HitTest, CanvasesStackBySortOrder) {
    GameObject& front = MakeCanvas("Front", 5);
    GameObject& back = MakeCanvas("Back", 0);  // later in the level, but under
    Listen(MakeButton("A", front, {0, 0}, {100, 100}));
    Listen(MakeButton("B", back, {0, 0}, {100, 100}));
    Start();
    Tap(kCentre);
    front.SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ui.HitTest(engine->GetScene(), {10, 10}), nullptr);
}

}  // namespace
}  // namespace lt::test
