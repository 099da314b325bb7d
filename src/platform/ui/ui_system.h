#pragma once
// The UI module: before the game's every-frame callbacks it turns this frame's touches
// into UI events (each goes to the top-most shown raycast target under it; the pointer
// stays in lt::Input for the game), types into the focused field, drives the joysticks,
// and after the 3D renderer it paints every shown canvas. The runner does
//     engine.services.ui = &ui; engine.AddModule(ui); ui.SetWindow(window);  // no window headless
// It reads only the input snapshot (lt::Input: touches, edits, sticks), which the window
// backend or the script fills, and the touches of Touch*() below: a window and headless
// run the same way. Everything but painting works headless.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/engine_module.h"
#include "platform/loop/input.h"
#include "platform/scene/link.h"
#include "platform/ui/pointer.h"
#include "platform/ui/ui_tree.h"

namespace lt {

class Window;
class GameObject;
class Component;
class FontCache;
class UiPainter;
class InputField;
class Dropdown;
class Joystick;
class Log;

class UiSystem : public EngineModule {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The window whose events and drawable size the UI uses; painting needs one.
    void SetWindow(Window* window) { window_ = window; }
    // The input whose screen size lays out a UI without a window (set again at each level).
    void SetInput(Input* input) { input_ = input; }
    // Screen size for layout: the window's drawable size, else the input's screen size.
    Vec2 ScreenSize() const;

    void OnLevelLoaded(Scene& scene) override;
    void OnLevelUnloading(Scene& scene) override;
    void BeforeUpdate(Scene& scene) override;
    void Draw(Scene& scene) override;
    // Lays out this frame's UI for painting and says whether it will hide the whole screen
    // (a shown opaque plain image over all of it), so the 3D picture need not be drawn. The
    // renderer asks just before the UI paints.
    bool CoversScreen(Scene& scene);

    // ---- The script's entry points (and the game's own automation) ----
    // Each returns false, with no effect, when the object has no such control or it is
    // not usable (inactive, disabled or not interactable).
    // Runs a button's click: its listeners, then its wired calls.
    bool Press(GameObject& button);
    // Sets an input field's text as typed (content type and limit apply), then ends the edit.
    bool Type(GameObject& field, std::string text);
    // Drags a slider (to a value in its min..max) or a scroll bar (0..1): pointer down,
    // value change, pointer up.
    bool Slide(GameObject& sliderOrScrollbar, float value);
    // Chooses a drop-down option by index.
    bool Choose(GameObject& dropdown, int index);

    // Runs every component's Validate (every wired call of every control), shown or not; throws
    // std::runtime_error naming the control's path, the entry and what is wrong.
    static void ValidateWiring(Scene& scene);

    // The first joystick of a side (Joystick::Left / Right) in the level, shown or not.
    static Joystick* FindJoystick(const Scene& scene, int side);

    // ---- Touches from code (tests, recorded input): screen pixels, origin bottom-left ----
    void TouchDown(long long finger, Vec2 position);
    void TouchMove(long long finger, Vec2 position);
    void TouchUp(long long finger, Vec2 position);

    // The top-most raycast target under a screen point, by the last layout.
    GameObject* HitTest(Scene& scene, Vec2 screen);
    // Whether a touch there would land on the UI, by this frame's layout (the game's own
    // touch handling, such as looking around, leaves those alone).
    bool PointerOverUi(Vec2 screen) const { return tree_.HitTest(screen) != nullptr; }
    // The object (with a pointer handler) that holds this finger, or null.
    GameObject* Holder(long long finger) const;

    FontCache& Fonts();

    // ---- Called by the controls ----
    void SetFocus(InputField* field);
    void ClearFocus(InputField* field);
    InputField* Focused() const;
    void SetOpenDropdown(Dropdown* dropdown);
    void CloseDropdown(Dropdown* dropdown);
    Dropdown* OpenDropdown() const;

private:
    struct Touch {
        enum Phase { Down = TouchEvent::Down, Move = TouchEvent::Move, Up = TouchEvent::Up } phase;
        long long finger;
        Vec2 position;
    };
    struct Capture {
        Component* component;
        PointerHandler* handler;
        std::shared_ptr<Anchor> anchor;
        Vec2 last;
    };
    void ApplyEdits(const Input& input);
    void Handle(Scene& scene, const Touch& t);
    void Release(long long finger, Vec2 position, bool over);
    bool Alive(const Capture& c) const;
    Component* HandlerFor(GameObject* hit, long long finger, PointerHandler** handler) const;

    Window* window_ = nullptr;
    Input* input_ = nullptr;
    Log* diag_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<UiPainter> painter_;
    UiTree tree_;
    std::vector<Touch> queued_;
    std::map<long long, Capture> captures_;
    std::vector<std::pair<std::shared_ptr<Anchor>, Joystick*>> joysticks_;  // updated last frame
    Link<InputField> focused_;
    Link<Dropdown> openDropdown_;
    bool textInputStarted_ = false;
    bool laidOutForPaint_ = false;  // by CoversScreen, for this frame's Draw
};

}  // namespace lt
