#include "platform/app/script_commands.h"

#include "platform/app/host.h"
#include "platform/app/script.h"
#include "platform/services/advert_decision.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/ui/ui_system.h"

namespace lt {

namespace {

const WordTable<int> kStickSides{{"left", 0}, {"right", 1}};
const WordTable<TouchEvent::Phase> kTouchPhases{{"down", TouchEvent::Down}, {"move", TouchEvent::Move}, {"up", TouchEvent::Up}};
const WordTable<TextEdit::Kind> kEditKeys{{"erase", TextEdit::Erase}, {"submit", TextEdit::Submit}};
const WordTable<bool> kAppStates{{"background", true}, {"foreground", false}};

// As a bad line is reported when the script is read: file, line, reason.
std::string Where(const CommandCall& c) { return c.file + ":" + std::to_string(c.line) + ": "; }

GameObject& Control(ScriptTarget& t, const CommandCall& c) {
    GameObject* o = t.engine.GetScene().Find(c.args[0]);
    if (!o) throw ScriptError(Where(c) + "no object at \"" + c.args[0] + "\"");
    return *o;
}

void Stick(ScriptTarget& t, const CommandCall& c) {
    Input& in = t.engine.input;
    int i = *kStickSides.Find(c.args[0]);
    in.stick[i] = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])};
    in.stickScripted[i] = true;
    in.stickHeld[i] = c.numbers[0] != 0 || c.numbers[1] != 0 || c.args.size() > 3;
}

void Touch(ScriptTarget& t, const CommandCall& c) {
    long long finger = c.numbers.size() > 2 ? static_cast<long long>(c.numbers[2]) : 0;
    t.engine.input.Touch(*kTouchPhases.Find(c.args[0]), finger, {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])});
}

}  // namespace

const std::vector<std::string>& TouchPhaseWords() {
    static const std::vector<std::string> words = kTouchPhases.Words();
    return words;
}

const CommandTable<ScriptTarget>& ScriptCommands() {
    static const CommandTable<ScriptTarget> table{{
        {"stick", {WordArg(kStickSides.Words()), NumberArg(), NumberArg(), Optional(WordArg({"held"}))}, Stick},
        {"pointer", {NumberArg(), NumberArg()},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.pointer = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])}; }},
        {"hover", {NumberArg(), NumberArg()},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.hover = Vec2{static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])}; }},
        {"touch", {WordArg(kTouchPhases.Words()), NumberArg(), NumberArg(), Optional(NumberArg())}, Touch},
        {"text", {TextArg()}, [](ScriptTarget& t, const CommandCall& c) { t.engine.input.edits.push_back({TextEdit::Insert, c.args[0]}); }},
        {"edit", {WordArg(kEditKeys.Words())},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.edits.push_back({*kEditKeys.Find(c.args[0]), ""}); }},
        {"press", {TextArg()},
         [](ScriptTarget& t, const CommandCall& c) {
             if (!t.ui.Press(Control(t, c))) throw ScriptError(Where(c) + "\"" + c.args[0] + "\" is not an active button");
         }},
        {"type", {TextArg(), TextArg()},
         [](ScriptTarget& t, const CommandCall& c) {
             if (!t.ui.Type(Control(t, c), c.args[1])) throw ScriptError(Where(c) + "\"" + c.args[0] + "\" is not an active input field");
         }},
        {"slider", {TextArg(), NumberArg()},
         [](ScriptTarget& t, const CommandCall& c) {
             if (!t.ui.Slide(Control(t, c), static_cast<float>(c.numbers[0])))
                 throw ScriptError(Where(c) + "\"" + c.args[0] + "\" is not an active slider or scroll bar");
         }},
        {"app", {WordArg(kAppStates.Words())},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.background = *kAppStates.Find(c.args[0]); }},
        {"key", {WordArg()}, [](ScriptTarget& t, const CommandCall& c) { t.engine.input.keysDown.insert(c.args[0]); }},
        {"advert", {WordArg(AdvertDecision::Words().Words())},
         [](ScriptTarget& t, const CommandCall& c) { t.adverts.Decide(*AdvertDecision::Words().Find(c.args[0])); }},
        {"videos", {WordArg({"window", "headless"})},
         [](ScriptTarget& t, const CommandCall& c) {
             t.video.PlayAsInWindow(c.args[0] == "window");
             t.network.PlayAsInWindow(c.args[0] == "window");
         }},
        {"screenshot", {WordArg()}, [](ScriptTarget& t, const CommandCall& c) { t.host.SetScreenshotOnNextFrame(c.args[0]); }},
        {"dump", {WordArg()}, [](ScriptTarget& t, const CommandCall& c) { t.host.Dump(c.args[0]); }},
    }};
    return table;
}

}  // namespace lt
