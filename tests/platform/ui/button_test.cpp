/*
 * Checks how a button turns a press into calls: to listeners added from code and to operations
 * named by text entries in onClick. The fixture builds a canvas holding a CallRecorder target and
 * a button, both writing to one shared log, so the order of strings in it is the order of the
 * calls. Tests add listeners or entries, call Start(), then press through the UiSystem or send
 * touches and compare the log. The last test builds its own engine and loads the same wiring from
 * level data.
 */
#include <stdexcept>

#include "test_components.h"
#include "engine_fixture.h"
#include "ui_fixture.h"

namespace lt::test {
namespace {

// Records which of its operations the buttons call.
class CallRecorder : public Component {
public:
    // The type name given here is the part of an onClick entry between the ':' and the '.'.
    LT_COMPONENT_TYPE(CallRecorder)
    std::vector<std::string>* log = nullptr;
    // Offers two operations under the names that onClick entries use. The lambdas dereference log
    // when they run, so it must be set before a press.
    void Operations(OperationList& ops) override {
        ops("First", [this] { log->push_back("first"); });
        ops("Second", [this] { log->push_back("second"); });
    }
};
LT_TEST_COMPONENT(CallRecorder)

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        GameObject& canvas = MakeCanvas();
        GameObject& target = scene->CreateObject("Target", &canvas);
        target.AddComponent<CallRecorder>().log = &log;
        button = &MakeButton("Play", canvas, {0, 0}, {200, 60});
    }
    std::vector<std::string> log;
    Button* button;
};

TEST_F(ButtonTest, PressRunsListenersThenWiredCallsInOrder) {
    // The entries name Second before First, the reverse of how Operations() offers them, so the
    // log shows that the order of the list decides.
    button->onClick = {"Canvas/Target:CallRecorder.Second", "Canvas/Target:CallRecorder.First"};
    // Added after onClick was filled, yet expected first in the log: listeners run before wired
    // calls whichever was set up first.
    button->AddListener([&] { log.push_back("listener 1"); });
    button->AddListener([&] { log.push_back("listener 2"); });
    Start();
    EXPECT_NO_THROW(UiSystem::ValidateWiring(engine->GetScene()));
    ASSERT_TRUE(ui.Press(button->Object()));
    EXPECT_EQ(log, (std::vector<std::string>{"listener 1", "listener 2", "second", "first"}));

    auto wiring = button->Wiring();
    ASSERT_EQ(wiring.size(), 2u);
    EXPECT_EQ(wiring[0].object, "Canvas/Target");
    EXPECT_EQ(wiring[0].component, "CallRecorder");
    EXPECT_EQ(wiring[0].operation, "Second");

    log.clear();
    // Drops the listeners added from code but leaves onClick alone, so the next press logs just
    // "second" and "first".
    button->RemoveAllListeners();
    ui.Press(button->Object());
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
}

TEST_F(ButtonTest, AWrongEntryIsAnErrorNamingTheButtonEntryAndReason) {
    struct Case { const char* entry; const char* reason; };
    // The entries fail at successive steps: finding the object, the component type, that component
    // on the object, then the operation. The last two are malformed, one lacking the ':' and the
    // other the '.'.
    const Case cases[] = {
        {"Canvas/Nobody:CallRecorder.First", "no object \"Canvas/Nobody\" in the level"},
        {"Canvas/Target:Recorder.First", "object \"Canvas/Target\" has no Recorder (no component type has that name); it has: CallRecorder"},
        {"Canvas/Target:Image.First", "object \"Canvas/Target\" has no Image; it has: CallRecorder"},
        {"Canvas/Target:CallRecorder.Third", "CallRecorder on \"Canvas/Target\" has no operation \"Third\"; it has: First, Second"},
        {"Canvas/Target.First", "expected \"Path/To/Object:ComponentType.Operation\""},
        {"Canvas/Target:CallRecorder", "expected \"ComponentType.Operation\" after the ':'"},
    };
    Start();
    for (const Case& c : cases) {
        // A good entry stands in front of the bad one, so the error has to single out the second.
        // After the loop the last case is still wired, and the press below relies on that.
        button->onClick = {"Canvas/Target:CallRecorder.First", c.entry};
        try {
            UiSystem::ValidateWiring(engine->GetScene());
            ADD_FAILURE() << c.entry << " was accepted";
        } catch (const std::runtime_error& e) {
            std::string want = std::string("Button \"Canvas/Play\" onClick entry \"") + c.entry + "\": " + c.reason;
            EXPECT_NE(std::string(e.what()).find(want), std::string::npos) << e.what();
        }
    }
    // At a click the good entry still runs and the bad one is reported.
    log.clear();
    ui.Press(button->Object());
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_NE(Joined(engine->diag.Lines()).find("onClick entry \"Canvas/Target:CallRecorder\""), std::string::npos);
}

TEST_F(ButtonTest, APressDoesNothingOnAHiddenOrDisabledButton) {
    button->AddListener([&] { log.push_back("click"); });
    Start();
    button->interactable = false;
    EXPECT_FALSE(ui.Press(button->Object()));
    // Restored before the button is hidden, so the next refusal can come only from its being
    // inactive.
    button->interactable = true;
    button->Object().SetActive(false);
    EXPECT_FALSE(ui.Press(button->Object()));
    EXPECT_FALSE(ui.Press(*engine->GetScene().Find("Canvas/Target")));  // no button there
    EXPECT_TRUE(log.empty());
}

TEST_F(ButtonTest, ATouchClicksWhenItLiftsOverTheButton) {
    button->AddListener([&] { log.push_back("click"); });
    Start();
    Tap(kCentre);
    EXPECT_EQ(log.size(), 1u);
    // Down on the button, lifted outside it: no click.
    ui.TouchDown(3, kCentre);
    Frame();
    EXPECT_TRUE(button->Pressed());
    ui.TouchMove(3, {640, 600});
    // Lifts at y 600, above the button's 330..390. The press ends without adding to the log, which
    // still holds the one entry from the tap.
    ui.TouchUp(3, {640, 600});
    Frame();
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(button->Pressed());
    // Headless mouse clicks come through the input snapshot, as a window's do.
    engine->input.Touch(TouchEvent::Down, kMousePointer, {700, 370});
    Frame();
    engine->input.Touch(TouchEvent::Up, kMousePointer, {700, 370});
    Frame();
    EXPECT_EQ(log.size(), 2u);
}

TEST(ButtonLevelFile, WiringIsWrittenAsEntriesOfOnClick) {
    UiSystem ui;  // outlives the engine, which calls it while unloading
    auto e = MakeEngine();
    e->services.ui = &ui;
    e->AddModule(ui);
    std::vector<std::string> log;
    LoadJson(*e, R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Target", "components": [{"type": "CallRecorder"}]},
        {"name": "Go", "components": [{"type": "Rect", "sizeDelta": [100, 40]}, {"type": "Image"},
                                       {"type": "Button", "onClick": ["Canvas/Target:CallRecorder.First"]}]}]}]})");
    Scene& s = e->GetScene();
    // The loaded component starts with log null, and the operation dereferences it, so this must
    // come before the press.
    s.Find("Canvas/Target")->GetComponent<CallRecorder>()->log = &log;
    EXPECT_TRUE(ui.Press(*s.Find("Canvas/Go")));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

}  // namespace
}  // namespace lt::test
