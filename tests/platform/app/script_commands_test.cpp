// Every script command through the headless game: what each one does to the level, and
// the frame it lands in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "test_components.h"
#include "platform/app/host.h"
#include "platform/loop/input.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/services.h"
#include "platform/services/video_adverts.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"

namespace lt {
namespace {

// Writes what the controls and the input tell it, with the frame number.
class ScriptWitness : public Component {
public:
    LT_COMPONENT_TYPE(ScriptWitness)
    Link<InputField> field;
    Link<Slider> slider;
    Link<Scrollbar> bar;
    Link<Joystick> left;
    Link<Joystick> right;
    void Fields(FieldVisitor& v) override {
        v("field", field);
        v("slider", slider);
        v("bar", bar);
        v("left", left);
        v("right", right);
    }
    void Operations(OperationList& ops) override {
        ops("Clicked", [this] { Say("clicked"); });
        ops("Edited", [this] { Say("edited " + field->text); });
        ops("Slid", [this] { Say("slid " + std::to_string(slider->value)); });
    }
    void OnStart() override {
        bar->pointerDown.AddListener([this] { Say("bar down"); });
        bar->valueChanged.AddListener([this](float v) { Say("bar " + std::to_string(v)); });
        bar->pointerUp.AddListener([this] { Say("bar up"); });
    }
    void OnUpdate() override {
        const Input& in = *Svc().input;
        for (const std::string& k : in.keysDown) Say("key " + k);
        if (!(in.pointer == pointer_)) {
            pointer_ = in.pointer;
            Say("pointer " + std::to_string(int(pointer_.x)) + " " + std::to_string(int(pointer_.y)));
        }
        for (Joystick* j : {left.Get(), right.Get()}) {
            Vec2& seen = j == left.Get() ? leftSeen_ : rightSeen_;
            if (j->Vector() == seen) continue;
            seen = j->Vector();
            Say(std::string(j == left.Get() ? "left " : "right ") + std::to_string(seen.x) + " " + std::to_string(seen.y));
        }
    }
    void Say(const std::string& what) { Svc().log->Line(std::to_string(Svc().time->frame) + " " + what); }

private:
    Vec2 pointer_, leftSeen_, rightSeen_;
};
LT_TEST_COMPONENT(ScriptWitness)

struct ScriptCommands : ::testing::Test {
    std::string dir = ::testing::TempDir() + "/lintara_script_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/levels");
        std::ofstream(dir + "/levels/0.json") << R"({"objects": [
          {"name": "Witness", "components": [{"type": "ScriptWitness", "field": "Canvas/Name", "slider": "Canvas/Volume",
                                              "bar": "Canvas/Sense", "left": "Canvas/Walk", "right": "Canvas/Look"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Go", "components": [{"type": "Rect", "sizeDelta": [200, 80]}, {"type": "Image"},
                                          {"type": "Button", "onClick": ["Witness:ScriptWitness.Clicked"]}]},
            {"name": "Name", "components": [{"type": "Rect", "anchoredPosition": [0, 200]}, {"type": "Image"},
                                            {"type": "InputField", "onEndEdit": ["Witness:ScriptWitness.Edited"]}]},
            {"name": "Volume", "components": [{"type": "Rect", "anchoredPosition": [0, -200], "sizeDelta": [400, 40]},
                                              {"type": "Slider", "onValueChanged": ["Witness:ScriptWitness.Slid"]}]},
            {"name": "Sense", "components": [{"type": "Rect", "anchoredPosition": [300, 0], "sizeDelta": [40, 300]},
                                             {"type": "Scrollbar", "direction": "bottomToTop"}]},
            {"name": "Walk", "components": [{"type": "Rect", "anchoredPosition": [-500, -200], "sizeDelta": [200, 200]},
                                            {"type": "Joystick", "side": "left"}]},
            {"name": "Look", "components": [{"type": "Rect", "anchoredPosition": [500, -200], "sizeDelta": [200, 200]},
                                            {"type": "Joystick", "side": "right"}]}]}]})";
    }
    HostDef Def() {
        HostDef d;
        d.levelsDir = dir + "/levels";
        d.echoLog = false;
        return d;
    }
    struct Stop { const char* line; const char* expect; };
    // Each line, alone in a script, stops the run in its first frame with that message.
    void ExpectEachStops(int level, std::initializer_list<Stop> cases) {
        for (const Stop& c : cases) {
            Host host(Def());
            host.SetScript(ParseScript(c.line, "s.txt"));
            host.GetEngine().LoadLevel(level);
            try {
                host.Frame(1.0f / 60);
                ADD_FAILURE() << c.line << " ran on";
            } catch (const ScriptError& e) {
                EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
            }
        }
    }
};

TEST_F(ScriptCommands, EachCommandReachesTheGameAtItsTime) {
    Host host(Def());
    host.SetScript(ParseScript(
        "0.1 stick left 0.5 -1\n"
        "0.1 stick right 0 0.25\n"
        "0.2 pointer 640 360\n"
        "0.3 press \"Canvas/Go\"\n"
        "0.4 type \"Canvas/Name\" \"Аня\"\n"
        "0.5 slider \"Canvas/Volume\" 0.75\n"
        "0.5 slider \"Canvas/Sense\" 0.5\n"
        "0.6 key f12\n"
        "0.7 stick left 0 0\n"
        "0.8 dump \"" + dir + "/at48.json\"\n"
        "0.9 screenshot \"" + dir + "/shot.png\"\n",
        "s.txt"));
    host.GetEngine().LoadLevel(0);
    for (int i = 0; i < 60; ++i) host.Frame(1.0f / 60);
    // A command runs at the start of the first frame at or after its time: frame n starts
    // at (n - 1) / 60 s, so a 0.1 s command is seen by frame 7's callbacks. Controls
    // answer at once, before that frame begins (while the frame count is still n - 1).
    std::vector<std::string> want = {
        "7 left 0.500000 -1.000000", "7 right 0.000000 0.250000",
        "13 pointer 640 360",
        "18 clicked",
        "24 edited Аня",
        "30 slid 0.750000", "30 bar down", "30 bar 0.500000", "30 bar up",
        "37 key f12",
        "43 left 0.000000 0.000000",
    };
    EXPECT_EQ(host.GetEngine().log.Lines(), want);
    auto dump = nlohmann::json::parse(std::ifstream(dir + "/at48.json"));
    EXPECT_EQ(dump["objects"][0]["path"], "Witness");
    EXPECT_EQ(dump["objects"][3]["path"], "Canvas/Name");
    EXPECT_EQ(dump["objects"][3]["components"][2]["fields"]["text"], "Аня");
    ASSERT_EQ(dump["buttons"].size(), 3u);
    EXPECT_EQ(dump["buttons"][0], nlohmann::json::parse(R"({"path": "Canvas/Go", "component": "Button",
        "calls": [{"object": "Witness", "component": "ScriptWitness", "operation": "Clicked"}]})"));
    // Headless there is no frame to capture; it says so and writes nothing.
    EXPECT_FALSE(std::filesystem::exists(dir + "/shot.png"));
    const auto& diag = host.GetEngine().diag.Lines();
    EXPECT_NE(std::find_if(diag.begin(), diag.end(), [](const std::string& l) { return l.find("headless") != std::string::npos; }), diag.end());
}

// Touches and typing go through the input snapshot, as a window's fingers and keys do:
// the UI takes them in the frame the line runs in.
TEST_F(ScriptCommands, TouchesAndTypingReachTheControls) {
    Host host(Def());
    host.SetScript(ParseScript(
        "0.1 touch down 640 360\n"        // finger 0 on Go
        "0.1 touch up 650 370\n"
        "0.2 touch down 140 160 5\n"      // a thumb on the walk stick (centre 140, 160)
        "0.2 touch down 1140 160 6\n"     // and one on the look stick
        "0.25 touch move 190 160 5\n"
        "0.3 touch up 190 160 5\n"
        "0.3 touch move 1140 60 6\n"
        "0.4 touch down 640 560 -1\n"     // the mouse clicks into the name field
        "0.4 touch up 640 560 -1\n"
        "0.5 text \"Ан\"\n"
        "0.5 text \"ыя\"\n"
        "0.5 edit erase\n"
        "0.5 edit erase\n"
        "0.5 text \"я\"\n"
        "0.6 edit submit\n",
        "s.txt"));
    host.GetEngine().LoadLevel(0);
    for (int i = 0; i < 40; ++i) host.Frame(1.0f / 60);
    std::vector<std::string> want = {
        "7 clicked", "7 pointer 650 370",
        "13 pointer 140 160",  // the first finger down aims; the second does not
        "16 pointer 190 160", "16 left 0.500000 0.000000",
        "19 left 0.000000 0.000000", "19 right 0.000000 -1.000000",
        "25 pointer 640 560",
        "37 edited Аня",
    };
    EXPECT_EQ(host.GetEngine().log.Lines(), want);
}

TEST_F(ScriptCommands, AControlThatCannotBeUsedStopsTheRunWithItsLine) {
    ExpectEachStops(0, {
        {"0 press \"Canvas/Name\"", "s.txt:1: \"Canvas/Name\" is not an active button"},
        {"0 type \"Canvas/Go\" \"x\"", "s.txt:1: \"Canvas/Go\" is not an active input field"},
        {"0 slider \"Canvas/Go\" 0.5", "s.txt:1: \"Canvas/Go\" is not an active slider or scroll bar"},
        {"0 press \"Canvas/Nothing\"", "s.txt:1: no object at \"Canvas/Nothing\""},
    });
}

// `tap` presses a button only where a finger on its middle would reach it.
TEST_F(ScriptCommands, TapPressesOnlyWhatTheScreenShowsThere) {
    Host host(Def());
    host.SetScript(ParseScript("0.1 tap \"Canvas/Go\"\n", "s.txt"));
    host.GetEngine().LoadLevel(0);
    for (int i = 0; i < 10; ++i) host.Frame(1.0f / 60);
    EXPECT_EQ(host.GetEngine().log.Lines(), (std::vector<std::string>{"6 clicked"})) << "at once, as `press` does";
    ExpectEachStops(0, {
        {"0 tap \"Canvas/Name\"", "s.txt:1: \"Canvas/Name\" is not an active button"},
        {"0 tap \"Canvas/Sense\"", "s.txt:1: \"Canvas/Sense\" cannot be touched at 940 360: nothing there takes a touch"},
        {"0 tap \"Witness\"", "s.txt:1: \"Witness\" is not shown on the screen"},
    });
}

// A script names what the player touches: a name or the end of a path fits the one shown
// object, and `aim` puts the pointer where the screen shows an object.
TEST_F(ScriptCommands, NamesFindTheShownObjectAndAimFindsItOnTheScreen) {
    std::ofstream(dir + "/levels/1.json") << R"({"objects": [
      {"name": "Witness", "components": [{"type": "ScriptWitness", "field": "Canvas/Name", "slider": "Canvas/Volume",
                                          "bar": "Canvas/Sense", "left": "Canvas/Walk", "right": "Canvas/Look"}]},
      {"name": "Eye", "components": [{"type": "Camera"}]},
      {"name": "Crate", "position": [0, 0, 5]},
      {"name": "Behind", "position": [0, 0, -5]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Name", "components": [{"type": "Rect"}, {"type": "InputField"}]},
        {"name": "Volume", "components": [{"type": "Rect"}, {"type": "Slider"}]},
        {"name": "Sense", "components": [{"type": "Rect"}, {"type": "Scrollbar"}]},
        {"name": "Walk", "components": [{"type": "Rect"}, {"type": "Joystick", "side": "left"}]},
        {"name": "Look", "components": [{"type": "Rect"}, {"type": "Joystick", "side": "right"}]},
        {"name": "SaveAsk", "active": false, "children": [
          {"name": "Yes", "components": [{"type": "Rect"}, {"type": "Image"}, {"type": "Button", "onClick": ["Witness:ScriptWitness.Slid"]}]}]},
        {"name": "LoadAsk", "children": [
          {"name": "Yes", "components": [{"type": "Rect"}, {"type": "Image"}, {"type": "Button", "onClick": ["Witness:ScriptWitness.Clicked"]}]}]},
        {"name": "QuitAsk", "children": [
          {"name": "Yes", "components": [{"type": "Rect"}, {"type": "Image"}, {"type": "Button"}]}]}]}]})";
    {
        Host host(Def());
        host.SetScript(ParseScript("0.1 press \"LoadAsk/Yes\"\n0.2 aim \"Crate\"\n", "s.txt"));
        host.GetEngine().LoadLevel(1);
        for (int i = 0; i < 20; ++i) host.Frame(1.0f / 60);
        EXPECT_EQ(host.GetEngine().log.Lines(), (std::vector<std::string>{"6 clicked", "13 pointer 640 360"}))
            << "the hidden SaveAsk/Yes does not count; the crate lies in the middle of the screen";
    }
    ExpectEachStops(1, {
        {"0 press \"Yes\"", "s.txt:1: \"Yes\" fits 2 shown objects (Canvas/LoadAsk/Yes, Canvas/QuitAsk/Yes)"},
        {"0 press \"es\"", "s.txt:1: no object at \"es\", and no shown object ends so"},
        {"0 aim \"Behind\"", "s.txt:1: \"Behind\" is not on the screen of any camera"},
        // Both questions' buttons lie in the middle of the screen, the later one on top.
        {"0 tap \"LoadAsk/Yes\"", "s.txt:1: \"LoadAsk/Yes\" cannot be touched at 640 360: Canvas/QuitAsk/Yes lies over it"},
    });
}

}  // namespace
}  // namespace lt
