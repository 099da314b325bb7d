#include "platform/app/script_commands.h"

#include "platform/app/host.h"
#include "platform/app/script.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/services/advert_decision.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_video_adverts.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"

namespace lt {

namespace {

const WordTable<int> kStickSides{{"left", 0}, {"right", 1}};
const WordTable<TouchEvent::Phase> kTouchPhases{{"down", TouchEvent::Down}, {"move", TouchEvent::Move}, {"up", TouchEvent::Up}};
const WordTable<TextEdit::Kind> kEditKeys{{"erase", TextEdit::Erase}, {"submit", TextEdit::Submit}};
const WordTable<bool> kAppStates{{"background", true}, {"foreground", false}};

// As a bad line is reported when the script is read: file, line, reason.
std::string Where(const CommandCall& c) { return c.file + ":" + std::to_string(c.line) + ": "; }

// A whole path from the level's root, or a name or the end of a path ("SaveAsk/Yes") that
// fits one shown object: a script says what the player touches, not where the level keeps
// it, so moving a panel in the level file does not break the scripts that use it.
GameObject& Control(ScriptTarget& t, const CommandCall& c) {
    const std::string& said = c.args[0];
    Scene& scene = t.engine.GetScene();
    if (GameObject* o = scene.Find(said)) return *o;
    std::vector<GameObject*> fits;
    for (const auto& o : scene.Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        const std::string path = o->Path();
        if (path.size() > said.size() && path.ends_with(said) && path[path.size() - said.size() - 1] == '/') fits.push_back(o.get());
    }
    if (fits.size() == 1) return *fits[0];
    if (fits.empty()) throw ScriptError(Where(c) + "no object at \"" + said + "\", and no shown object ends so");
    std::string all;
    for (std::size_t i = 0; i < fits.size() && i < 4; ++i) all += (i ? ", " : "") + fits[i]->Path();
    throw ScriptError(Where(c) + "\"" + said + "\" fits " + std::to_string(fits.size()) + " shown objects (" + all + (fits.size() > 4 ? ", …" : "") + ")");
}

// Puts the pointer on an object, as a player's finger on what they see: through the camera
// that draws its layer last, where it lies in front of that camera and on the screen.
void Aim(ScriptTarget& t, const CommandCall& c) {
    GameObject& target = Control(t, c);
    const Vec3 at = target.transform.Position();
    const Camera* best = nullptr;
    Vec3 pixel;
    for (const auto& o : t.engine.GetScene().Objects()) {
        const Camera* cam = o->GetComponent<Camera>();
        if (!cam || !cam->IsActiveAndEnabled() || !(cam->cullingMask & (1 << target.layer))) continue;
        const Vec3 p = cam->WorldToScreenPoint(at);
        const Vec2 screen = cam->ScreenSize();
        if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) continue;
        if (!best || cam->depth >= best->depth) {
            best = cam;
            pixel = p;
        }
    }
    if (!best) throw ScriptError(Where(c) + "\"" + c.args[0] + "\" is not on the screen of any camera");
    t.engine.input.pointer = {pixel.x, pixel.y};
}

// Presses a button as a finger on its middle would: only when the button is what the
// screen shows there, so a panel lying over it, or a button off the screen, stops the run
// where `press` would reach through.
void Tap(ScriptTarget& t, const CommandCall& c) {
    GameObject& target = Control(t, c);
    const Rect* rect = target.GetComponent<Rect>();
    if (!rect || !target.ActiveInHierarchy()) throw ScriptError(Where(c) + "\"" + c.args[0] + "\" is not shown on the screen");
    const Vec2 at = rect->ScreenRect().Center();
    GameObject* hit = t.ui.HitTest(t.engine.GetScene(), at);
    for (GameObject* o = hit; o; o = o->transform.Parent() ? &o->transform.Parent()->Object() : nullptr)
        if (o == &target) {
            if (!t.ui.Press(target)) throw ScriptError(Where(c) + "\"" + c.args[0] + "\" is not an active button");
            return;
        }
    const std::string where = " at " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y));
    throw ScriptError(Where(c) + "\"" + c.args[0] + "\" cannot be touched" + where + ": " +
                      (hit ? hit->Path() + " lies over it" : "nothing there takes a touch"));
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
        {"aim", {TextArg()}, Aim},
        {"pointer", {NumberArg(), NumberArg()},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.pointer = {static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])}; }},
        {"hover", {NumberArg(), NumberArg()},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.hover = Vec2{static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1])}; }},
        {"touch", {WordArg(kTouchPhases.Words()), NumberArg(), NumberArg(), Optional(NumberArg())}, Touch},
        {"text", {TextArg()}, [](ScriptTarget& t, const CommandCall& c) { t.engine.input.edits.push_back({TextEdit::Insert, c.args[0]}); }},
        {"edit", {WordArg(kEditKeys.Words())},
         [](ScriptTarget& t, const CommandCall& c) { t.engine.input.edits.push_back({*kEditKeys.Find(c.args[0]), ""}); }},
        {"tap", {TextArg()}, Tap},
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
