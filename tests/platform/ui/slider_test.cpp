/*
 * Drags sliders and scroll bars and checks the value, the parts that follow it and the order of
 * the events. The builders make a control with its child rectangles and hook its three events to
 * one list of strings, which the tests compare whole, so an extra event fails as surely as a
 * missing one. Drags go through Drag3, and scripted changes through ui.Slide, which must send the
 * same down, value, up sequence.
 */
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

class Drag : public UiFixture {
protected:
    // A 200x20 slider in the screen's middle (x 540..740) with a fill and a handle.
    Slider& MakeSlider() {
        GameObject& canvas = MakeCanvas();
        GameObject& o = MakeBox("Volume", canvas, {0, 0}, {200, 20});
        Slider& s = o.AddComponent<Slider>();
        GameObject& fillArea = MakeRect("Fill Area", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        GameObject& fill = MakeRect("Fill", fillArea, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        fill.AddComponent<Image>().raycastTarget = false;
        GameObject& area = MakeRect("Handle Slide Area", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        // Both x anchors are equal, so the width stays 20 and the slider places the handle by
        // moving the anchors.
        GameObject& handle = MakeRect("Handle", area, {0, 0}, {0, 1}, {0, 0}, {20, 0});
        handle.AddComponent<Image>();
        s.fillRect = fill.GetComponent<Rect>();
        s.handleRect = handle.GetComponent<Rect>();
        Record(s);
        return s;
    }
    // A 300x30 scroll bar (x 490..790) with a handle a fifth of its length.
    Scrollbar& MakeScrollbar() {
        GameObject& canvas = MakeCanvas();
        GameObject& o = MakeBox("Sensitivity", canvas, {0, 0}, {300, 30});
        Scrollbar& s = o.AddComponent<Scrollbar>();
        GameObject& area = MakeRect("Sliding Area", o, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        GameObject& handle = MakeRect("Handle", area, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        handle.AddComponent<Image>();
        s.handleRect = handle.GetComponent<Rect>();
        // The handle takes a fifth of the bar, so it can travel over the other four fifths: 240 of
        // the 300 pixels.
        s.size = 0.2f;
        Record(s);
        return s;
    }
    // A template because both controls have these three events under the same names.
    template <class C>
    void Record(C& c) {
        c.pointerDown.AddListener([this] { events.push_back("down"); });
        c.pointerUp.AddListener([this] { events.push_back("up"); });
        // Logs the value in its own range, in rounded hundredths: 0.25 reads "value 25", and 13
        // reads "value 1300".
        c.valueChanged.AddListener([this](float v) { events.push_back("value " + std::to_string(int(v * 100 + 0.5f))); });
    }
    // Runs a frame after the touch, the move and the lift, so the control handles them one at a
    // time.
    void Drag3(Vec2 from, Vec2 to) {
        ui.TouchDown(1, from);
        Frame();
        ui.TouchMove(1, to);
        Frame();
        ui.TouchUp(1, to);
        Frame();
    }
    std::vector<std::string> events;
};

TEST_F(Drag, ASliderFollowsTheFingerWithItsEventsInOrder) {
    Slider& s = MakeSlider();
    Start();
    Drag3({590, 360}, {690, 360});
    // The bar starts at 540 and is 200 long: (590 - 540) / 200 = 0.25 and (690 - 540) / 200 =
    // 0.75.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 25", "value 75", "up"}));
    EXPECT_FLOAT_EQ(s.Value(), 0.75f);
    EXPECT_EQ(s.fillRect->AnchorMax(), Vec2(0.75f, 1));
    EXPECT_EQ(s.handleRect->AnchorMin(), Vec2(0.75f, 0));

    // Grabbing the handle off its centre does not make it jump.
    events.clear();
    s.SetValue(0.5f);
    // Drops whatever SetValue sent, so the list holds the drag alone.
    events.clear();
    // At 0.5 the handle covers 630..650, so 645 is on it, 5 off its centre. The grab keeps that
    // distance and sends no value; the move of 50 adds 0.25.
    Drag3({645, 360}, {695, 360});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 75", "up"}));
}

TEST_F(Drag, ASliderMapsToItsRangeAndRoundsWholeNumbers) {
    Slider& s = MakeSlider();
    s.minValue = 10;
    s.maxValue = 20;
    s.wholeNumbers = true;
    Start();
    Drag3({540 + 200 * 0.33f, 360}, {800, 360});  // past the end: clamped
    // A third of the way along 10..20 is 13.3, rounded to 13.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 1300", "value 2000", "up"}));
    events.clear();
    // Slide takes a value in the slider's own range, not 0..1: 14.4 rounds to 14, which is 0.4 of
    // the way.
    EXPECT_TRUE(ui.Slide(s.Object(), 14.4f));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 1400", "up"}));
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.4f);
}

TEST_F(Drag, AScrollBarDragsItsHandleAndTellsDownAndUp) {
    Scrollbar& s = MakeScrollbar();
    Start();
    EXPECT_EQ(s.handleRect->AnchorMax(), Vec2(0.2f, 1));
    // Grabbed on its handle (centred at a tenth of the bar), then dragged to the middle.
    Drag3({520, 360}, {640, 360});
    // The handle moved 120 of its 240 pixels of travel, so the value is 0.5 and the handle covers
    // 0.4..0.6 of the bar.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 50", "up"}));
    EXPECT_NEAR(s.handleRect->AnchorMin().x, 0.4f, 1e-5f);
    EXPECT_NEAR(s.handleRect->AnchorMax().x, 0.6f, 1e-5f);
    // Touched away from the handle: the handle jumps there.
    events.clear();
    // Centring the handle on 775 would put its start at 745, beyond the end of its travel at 730,
    // so the value is clamped to 1. The move to 790 changes nothing more, hence a single value
    // event.
    Drag3({775, 360}, {790, 360});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 100", "up"}));
}

TEST_F(Drag, ScriptedSlidesSendTheSameEventsAndRefuseWhatCannotSlide) {
    Scrollbar& s = MakeScrollbar();
    Start();
    EXPECT_TRUE(ui.Slide(s.Object(), 0.3f));
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 30", "up"}));
    events.clear();
    s.interactable = false;
    // Three refusals follow, for a control that is not interactable, one that is hidden and an
    // object that has no control. None sends an event or alters the value.
    EXPECT_FALSE(ui.Slide(s.Object(), 0.6f));
    s.interactable = true;
    s.Object().SetActive(false);
    EXPECT_FALSE(ui.Slide(s.Object(), 0.6f));
    EXPECT_FALSE(ui.Slide(*engine->GetScene().Find("Canvas"), 0.6f));
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(s.Value(), 0.3f);
}

TEST_F(Drag, HidingASliderMidDragEndsTheDrag) {
    Slider& s = MakeSlider();
    Start();
    ui.TouchDown(1, {590, 360});
    Frame();
    s.Object().SetActive(false);
    Frame();
    // The finger was never lifted: hiding the slider sends the "up", so listeners that got a
    // "down" also get its end.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "value 25", "up"}));
    EXPECT_EQ(ui.Holder(1), nullptr);
}

}  // namespace
}  // namespace lt::test
