// Whether the shown UI hides the whole screen, so the 3D picture under it can be left out.
#include "ui_fixture.h"

namespace lt::test {
namespace {

class Cover : public UiFixture {};

// Changes one panel through a table of cases. A case's defaults describe a panel that does hide
// the screen, so a row names just the property under test and the expected answer.
TEST_F(Cover, OnlyAShownOpaquePlainImageOverTheWholeScreenHidesIt) {
    struct Case {
        const char* name;
        float alpha = 1;
        Vec2 sizeDelta{0, 0};  // on anchors stretched over the canvas
        const char* sprite = "";
        float fill = 1;
        float turn = 0;
        bool shown = true;
        bool hides;
    };
    const Case cases[] = {
        {.name = "opaque, the whole screen", .hides = true},
        {.name = "larger than the screen", .sizeDelta = {40, 40}, .hides = true},
        {.name = "nearly opaque", .alpha = 0.97f, .hides = false},
        {.name = "one unit short of the edges", .sizeDelta = {-2, 0}, .hides = false},
        {.name = "a picture, which may have see-through pixels", .sprite = "ui/panel.png", .hides = false},
        {.name = "filled half way", .fill = 0.5f, .hides = false},
        {.name = "turned", .turn = 90, .hides = false},
        {.name = "hidden", .shown = false, .hides = false},
    };
    GameObject& canvas = MakeCanvas();
    // A small box drawn below the panel. At 100x100 it cannot cover the screen itself, so the
    // answer depends on the panel.
    MakeBox("Under", canvas, {0, 0}, {100, 100});
    GameObject& panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Image& image = panel.AddComponent<Image>();
    Start();
    for (const Case& c : cases) {
        // Every property is written again for each case, so nothing carries over from the row
        // before.
        image.color = {0.1f, 0.1f, 0.1f, c.alpha};
        image.sprite = c.sprite;
        image.type = c.fill < 1 ? Image::Filled : Image::Simple;
        image.fillAmount = c.fill;
        // A quarter turn makes the 1280x720 panel 720 wide and 1280 high, which leaves 280
        // uncovered at the left and right.
        panel.transform.SetEulerAngles({0, 0, c.turn});
        panel.GetComponent<Rect>()->SetSizeDelta(c.sizeDelta);
        panel.SetActive(c.shown);
        // No frame runs between the changes and this call, so the answer must come from the
        // components' present state.
        EXPECT_EQ(ui.CoversScreen(*scene), c.hides) << c.name;
    }
}

TEST_F(Cover, AStretchedPanelHidesScreensOfAnyShape) {
    GameObject& canvas = MakeCanvas();
    MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0}).AddComponent<Image>();
    Start();
    // Wide, wider and portrait: the panel's anchors follow the canvas, so its zero sizeDelta fits
    // whatever the scale is.
    for (Vec2 size : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{720, 1280}}) {
        Screen(static_cast<int>(size.x), static_cast<int>(size.y));
        EXPECT_TRUE(ui.CoversScreen(*scene)) << size.x << "x" << size.y;
    }
}

TEST_F(Cover, AControlsSeeThroughTintLetsThePictureShow) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel.AddComponent<Image>();
    Button& button = panel.AddComponent<Button>();
    Start();
    // The starting point: an enabled button's tint leaves the image opaque, so the later change of
    // answer is due to interactable alone.
    EXPECT_TRUE(ui.CoversScreen(*scene));
    button.interactable = false;  // painted with the half-transparent disabled colour
    EXPECT_FALSE(ui.CoversScreen(*scene));
}

}  // namespace
}  // namespace lt::test
