/*
 * Checks the arithmetic that turns anchors, offsets, pivots and canvas scale into screen
 * rectangles. Canvas::ScaleFor is tested alone first, then whole trees of Rects are compared with
 * rectangles worked out by hand at several screen sizes. Coordinates start at the lower-left
 * corner with y upwards, and the reference screen is 1280x720, where one canvas unit is one pixel.
 * Later tests change a Rect through its setters, its raw fields or its transform and read the
 * result back.
 */
#include <cmath>

#include "ui_fixture.h"

namespace lt::test {
namespace {

void ExpectRect(const RectF& r, RectF want, const char* what) {
    EXPECT_NEAR(r.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(r.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(r.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(r.h, want.h, 1e-3f) << what;
}

TEST(CanvasScale, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case { Vec2 screen; float match; float scale; };
    // A match of 0 follows the width and 1 the height. On 1280x1440 the ratios are 1 and 2;
    // halfway in log space is the square root of 2, about 1.414, where a plain average would give
    // 1.5.
    const Case cases[] = {
        {{1280, 720}, 0, 1},       {{2560, 1440}, 0, 2},     {{1920, 1080}, 0.5f, 1.5f},
        {{1280, 1440}, 0, 1},      {{1280, 1440}, 1, 2},     {{1280, 1440}, 0.5f, std::sqrt(2.0f)},
        {{640, 720}, 0, 0.5f},     {{640, 720}, 1, 1},
    };
    Canvas c;
    for (const Case& k : cases) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.ScaleFor(k.screen), k.scale, 1e-4f) << k.screen.x << "x" << k.screen.y << " match " << k.match;
    }
    // With scaling off, scaleFactor is used as it stands, whatever the screen.
    c.scaleWithScreen = false;
    c.scaleFactor = 3;
    EXPECT_FLOAT_EQ(c.ScaleFor({100, 100}), 3);
}

// Expanding keeps the whole reference layout on any screen: the smaller of the two ratios.
TEST(CanvasScale, ExpandingFitsTheWholeReferenceLayoutOnAnyScreen) {
    struct Case { const char* name; Vec2 screen; float scale; };
    const Case cases[] = {
        {"the reference", {1280, 720}, 1},   {"narrower landscape", {800, 480}, 0.625f},
        {"wide phone", {2400, 1080}, 1.5f},  {"portrait", {720, 1280}, 0.5625f},
    };
    Canvas c;
    c.matchWidthOrHeight = 0.5f;
    // Overrides the match set above. At 800x480 the ratios are 0.625 and 0.667: expanding takes
    // 0.625, while a blend at 0.5 would give about 0.645 and push the layout past the sides.
    c.expand = true;
    for (const Case& k : cases) {
        const float s = c.ScaleFor(k.screen);
        EXPECT_NEAR(s, k.scale, 1e-4f) << k.name;
        EXPECT_LE(1280 * s, k.screen.x + 1e-3f) << k.name;
        EXPECT_LE(720 * s, k.screen.y + 1e-3f) << k.name;
    }
}

class Layout : public UiFixture {};

TEST_F(Layout, AnchorsAndOffsetsAtTwoScreenSizes) {
    GameObject& canvas = MakeCanvas();
    // A button in the lower-right corner, 20 units in from both edges.
    GameObject& corner = MakeRect("Corner", canvas, {1, 0}, {1, 0}, {-20, 20}, {200, 80}, {1, 0});
    // A panel stretched over the canvas less a 10-unit margin, and a child filling its top half.
    GameObject& panel = MakeRect("Panel", canvas, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    GameObject& top = MakeRect("Top", panel, {0, 0.5f}, {1, 1}, {0, 0}, {0, 0});
    // A centred box of the parent's top half, moved right by 30.
    GameObject& box = MakeRect("Box", top, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 0}, {100, 50});
    Start();

    struct Case { int w, h; RectF corner, panel, top, box; };
    // The corner button's pivot is its own lower-right corner, at (1260, 20), so it starts at 1260
    // - 200 = 1060. The top half begins at 10 + 700 / 2 = 360. Its centre is (640, 535); the box
    // moves that to x 670 and so starts at (620, 510).
    const Case cases[] = {
        {1280, 720, {1060, 20, 200, 80}, {10, 10, 1260, 700}, {10, 360, 1260, 350}, {620, 510, 100, 50}},
        // Twice the reference resolution: everything doubles.
        {2560, 1440, {2120, 40, 400, 160}, {20, 20, 2520, 1400}, {20, 720, 2520, 700}, {1240, 1020, 200, 100}},
    };
    for (const Case& c : cases) {
        Screen(c.w, c.h);
        ExpectRect(corner.GetComponent<Rect>()->ScreenRect(), c.corner, "corner");
        ExpectRect(panel.GetComponent<Rect>()->ScreenRect(), c.panel, "panel");
        ExpectRect(top.GetComponent<Rect>()->ScreenRect(), c.top, "top");
        ExpectRect(box.GetComponent<Rect>()->ScreenRect(), c.box, "box");
    }
}

TEST_F(Layout, MatchingHeightKeepsTheLayoutOnATallScreen) {
    GameObject& canvas = MakeCanvas();
    canvas.GetComponent<Canvas>()->matchWidthOrHeight = 1;
    GameObject& bar = MakeRect("Bar", canvas, {0, 1}, {1, 1}, {0, 0}, {0, 72}, {0.5f, 1});
    Start();
    Screen(1280, 1440);  // scale 2 by the height; the canvas is 640 units wide
    // The 72 units become 144 pixels hanging from the top edge, so y is 1440 - 144 = 1296.
    ExpectRect(bar.GetComponent<Rect>()->ScreenRect(), {0, 1296, 1280, 144}, "top bar");
    // Size() is in canvas units, unlike ScreenRect(), which is in pixels.
    EXPECT_NEAR(bar.GetComponent<Rect>()->Size().x, 640, 1e-3f);
}

TEST_F(Layout, SettingOneConventionUpdatesTheOthers) {
    GameObject& canvas = MakeCanvas();
    GameObject& parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
    GameObject& b = MakeRect("Button", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 10}, {160, 30});
    Start();
    Rect& r = *b.GetComponent<Rect>();
    // Both anchors are at one point, so the offsets are the position less and plus half the size:
    // 50 - 80 = -30 and 10 - 15 = -5.
    EXPECT_EQ(r.OffsetMin(), Vec2(-30, -5));
    EXPECT_EQ(r.OffsetMax(), Vec2(130, 25));
    EXPECT_EQ(r.LocalPosition(), Vec3(50, 10, 0));

    // What the game does to a freshly copied button, step by step.
    r.SetLocalPosition({0, 0, 0});
    EXPECT_EQ(r.AnchoredPosition(), Vec2(0, 0));
    // Moves just the lower-left corner, from (-80, -15) to the anchor. The upper-right stays at
    // (80, 15), so the size halves and the centre shifts to (40, 7.5).
    r.SetOffsetMin({0, 0});
    EXPECT_EQ(r.SizeDelta(), Vec2(80, 15));
    EXPECT_EQ(r.AnchoredPosition(), Vec2(40, 7.5f));
    EXPECT_EQ(r.OffsetMax(), Vec2(80, 15));  // the other corner stays
    r.SetOffsetMax({1, 1});
    EXPECT_EQ(r.SizeDelta(), Vec2(1, 1));
    EXPECT_EQ(r.AnchoredPosition(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(r.OffsetMin(), Vec2(0, 0));
    // Moves the rectangle without resizing it, so both offsets shift by the same half unit.
    r.SetAnchoredPosition({0, 0});
    EXPECT_EQ(r.OffsetMin(), Vec2(-0.5f, -0.5f));
    EXPECT_EQ(r.OffsetMax(), Vec2(0.5f, 0.5f));
    r.SetLocalScale({1, 1, 1});
    // The parent's centre is the screen's centre, (640, 360), and the button is now one unit
    // square around it.
    ExpectRect(r.ScreenRect(), {639.5f, 359.5f, 1, 1}, "copied button");
}

TEST_F(Layout, OffsetsWrittenByTheLevelDataWinOverTheirDefaults) {
    GameObject& canvas = MakeCanvas();
    GameObject& o = scene->CreateObject("Loaded", &canvas);
    Rect& r = o.AddComponent<Rect>();
    // As the loader does: straight into the fields, by name.
    FieldCollector f;
    r.Fields(f);
    // Writing through the pointers bypasses the setters, so the Rect has to work out its size and
    // position from the offsets by itself. std::get throws if a field of that name is not a Vec2.
    for (auto& nf : f.fields) {
        std::string n = nf.name;
        if (n == "anchorMin") *std::get<Vec2*>(nf.field) = {0, 0};
        if (n == "anchorMax") *std::get<Vec2*>(nf.field) = {1, 1};
        if (n == "offsetMin") *std::get<Vec2*>(nf.field) = {10, 20};
        if (n == "offsetMax") *std::get<Vec2*>(nf.field) = {-30, -40};
    }
    Start();
    // The size is offsetMax less offsetMin, -30 - 10 = -40 across and -40 - 20 = -60 up. It is
    // negative because it is measured against the stretched anchors: 1280 - 40 leaves 1240.
    EXPECT_EQ(r.SizeDelta(), Vec2(-40, -60));
    EXPECT_EQ(r.AnchoredPosition(), Vec2(-10, -10));
    ExpectRect(r.ScreenRect(), {10, 20, 1240, 660}, "stretched");

    // A copy carries the same rectangle.
    GameObject& copy = scene->Instantiate(o, &canvas.transform);
    ExpectRect(copy.GetComponent<Rect>()->ScreenRect(), {10, 20, 1240, 660}, "copy");
}

TEST_F(Layout, ScaleAndRotationActAboutThePivot) {
    GameObject& canvas = MakeCanvas();
    // The pivot is the lower-left corner and sits at the screen's centre, so that point stays at
    // (640, 360) through the scaling and the turn.
    GameObject& icon = MakeRect("Icon", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0, 0});
    GameObject& child = MakeRect("Child", icon, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Start();
    icon.transform.SetLocalScale({2, 2, 1});
    ExpectRect(icon.GetComponent<Rect>()->ScreenRect(), {640, 360, 200, 100}, "scaled");
    ExpectRect(child.GetComponent<Rect>()->ScreenRect(), {640, 360, 200, 100}, "child of scaled");
    icon.transform.SetLocalEulerAngles({0, 0, 90});  // a quarter turn counter-clockwise
    // The scale of 2 still applies. The 200-long side now points up and the 100-long side left,
    // from x 640 to 540.
    ExpectRect(icon.GetComponent<Rect>()->ScreenRect(), {540, 360, 100, 200}, "turned");
    EXPECT_TRUE(icon.GetComponent<Rect>()->ContainsScreenPoint({590, 500}));
    // This point was inside before the turn, so the test fails if turning is ignored.
    EXPECT_FALSE(icon.GetComponent<Rect>()->ContainsScreenPoint({700, 380}));
}

}  // namespace
}  // namespace lt::test
