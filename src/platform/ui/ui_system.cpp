/*
 * Runs the UI for a scene: BeforeUpdate feeds typed text and touches to the controls, and Draw
 * paints the laid-out tree. Touches queued by code and those of the input snapshot pass through
 * Handle, which gives each finger to one component on Down and keeps it there in captures_ until
 * the finger lifts or the holder goes away. The focused field and the open list are shared state
 * that controls set and clear through this class. CoversScreen may run before Draw and leaves its
 * layout for Draw to use.
 */
#include "platform/ui/ui_system.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>

#include "platform/loop/input.h"
#include "platform/loop/log.h"
#include "platform/loop/time.h"
#include "platform/render/window.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_painter.h"

namespace lt {

UiSystem::UiSystem() = default;
// Defined here, where the font cache and painter types are complete, as destroying them requires.
UiSystem::~UiSystem() = default;

// Prefers the window's drawable size, then the size in the input snapshot; 1280 by 720 serves when
// there is neither.
Vec2 UiSystem::ScreenSize() const {
    if (window_ && window_->DrawableWidth() > 0) return {float(window_->DrawableWidth()), float(window_->DrawableHeight())};
    if (input_) return {float(input_->screenWidth), float(input_->screenHeight)};
    return {1280, 720};
}

// Made on first use and then kept, because the painter holds a reference to it.
FontCache& UiSystem::Fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontCache>(diag_);
    return *fonts_;
}

// ---- Level ----

void UiSystem::OnLevelLoaded(Scene& scene) {
    // Stored before the check below, whose report needs diag_.
    input_ = scene.Svc().input;
    diag_ = scene.Svc().diag;
    // The loader rejects bad wiring; a scene built in code only gets a report.
    try {
        ValidateWiring(scene);
    } catch (const std::runtime_error& e) {
        if (diag_) diag_->Line(e.what());
    }
}

void UiSystem::OnLevelUnloading(Scene&) {
    // Touches, captures and sticks refer to this level's objects, so they are dropped without any
    // release calls.
    queued_.clear();
    captures_.clear();
    joysticks_.clear();
    focused_.Clear();
    openDropdown_.Clear();
    if (textInputStarted_) SDL_StopTextInput();
    textInputStarted_ = false;
    // Only the text textures go; the painter and its sprites carry over to the next level.
    if (painter_ && SDL_GL_GetCurrentContext()) painter_->DropTexts();
}

// Stops at the first component whose Validate throws and lets the exception through to the caller.
void UiSystem::ValidateWiring(Scene& scene) {
    for (auto& o : scene.Objects())
        for (auto& c : o->Components())
            c->Validate();
}

// The first match in scene order wins when two sticks share a side.
Joystick* UiSystem::FindJoystick(const Scene& scene, int side) {
    for (auto& o : scene.Objects())
        if (Joystick* j = o->GetComponent<Joystick>(); j && !o->Removed() && j->side == side) return j;
    return nullptr;
}

// ---- Script entry points ----

bool UiSystem::Press(GameObject& object) {
    Button* b = object.GetComponent<Button>();
    return b && b->Click();
}

bool UiSystem::Type(GameObject& object, std::string text) {
    InputField* f = object.GetComponent<InputField>();
    return f && f->Type(text);
}

bool UiSystem::Slide(GameObject& object, float value) {
    // An object carrying both is driven through its Slider.
    if (Slider* s = object.GetComponent<Slider>()) return s->Slide(value);
    if (Scrollbar* s = object.GetComponent<Scrollbar>()) return s->Slide(value);
    return false;
}

bool UiSystem::Choose(GameObject& object, int index) {
    Dropdown* d = object.GetComponent<Dropdown>();
    // With three options, indices 0 to 2 are accepted; anything else returns false and leaves the
    // value alone.
    if (!d || !d->Usable() || index < 0 || index >= static_cast<int>(d->options.size())) return false;
    d->SetValue(index);
    return true;
}

// ---- Focus and the open list ----

void UiSystem::SetFocus(InputField* field) {
    // The old edit ends before the new field is stored, so whatever it does to the focus on its
    // way out is overwritten below.
    if (InputField* old = focused_.Get(); old && old != field) old->EndEdit();
    focused_.Set(field);
    if (input_) input_->typing = field != nullptr;
    if (window_ && !textInputStarted_) {
        SDL_StartTextInput();  // a phone shows its keyboard
        textInputStarted_ = true;
    }
}

void UiSystem::ClearFocus(InputField* field) {
    // Only the current field may clear the focus; a late call from an earlier one must not stop
    // typing in its successor.
    if (focused_.Get() != field) return;
    focused_.Clear();
    if (input_) input_->typing = false;
    if (textInputStarted_) SDL_StopTextInput();
    textInputStarted_ = false;
}

InputField* UiSystem::Focused() const { return focused_.Get(); }

void UiSystem::SetOpenDropdown(Dropdown* dropdown) {
    // Hidden before the new list is stored, so that at most one list is open.
    if (Dropdown* old = openDropdown_.Get(); old && old != dropdown) old->Hide();
    openDropdown_.Set(dropdown);
}

void UiSystem::CloseDropdown(Dropdown* dropdown) {
    // Ignored unless this list is still the recorded one, which keeps a replaced list from
    // clearing its successor.
    if (openDropdown_.Get() == dropdown) openDropdown_.Clear();
}

Dropdown* UiSystem::OpenDropdown() const { return openDropdown_.Get(); }

// ---- Touches ----

void UiSystem::TouchDown(long long finger, Vec2 p) { queued_.push_back({Touch::Down, finger, p}); }
// Only queued here; BeforeUpdate handles the touches in the order they came.
void UiSystem::TouchMove(long long finger, Vec2 p) { queued_.push_back({Touch::Move, finger, p}); }
void UiSystem::TouchUp(long long finger, Vec2 p) { queued_.push_back({Touch::Up, finger, p}); }

GameObject* UiSystem::HitTest(Scene& scene, Vec2 screen) {
    // Lays the tree out anew, so the answer matches the scene at the time of the call.
    tree_.Build(scene, ScreenSize());
    return tree_.HitTest(screen);
}

GameObject* UiSystem::Holder(long long finger) const {
    auto it = captures_.find(finger);
    return it != captures_.end() && Alive(it->second) ? it->second.anchor->object : nullptr;
}

// The anchor is asked first because component and handler are plain pointers; they may be followed
// only once this holds.
bool UiSystem::Alive(const Capture& c) const { return c.anchor && c.anchor->object && !c.anchor->object->Removed(); }

Component* UiSystem::HandlerFor(GameObject* hit, long long finger, PointerHandler** handler) const {
    // Climbs from the element hit towards the root, so a touch on a label inside a button reaches
    // the button.
    for (GameObject* o = hit; o; o = o->transform.Parent() ? &o->transform.Parent()->Object() : nullptr) {
        for (auto& c : o->Components()) {
            auto* h = dynamic_cast<PointerHandler*>(c.get());
            if (!h || !c->enabled) continue;
            // The nearest handler takes the touch or, when it turns the finger away, nobody.
            if (!h->AcceptsPointer(finger)) return nullptr;
            *handler = h;
            return c.get();
        }
    }
    return nullptr;
}

void UiSystem::Release(long long finger, Vec2 position, bool over) {
    auto it = captures_.find(finger);
    if (it == captures_.end()) return;
    Capture c = it->second;
    // Copied and erased before the callback, which may itself change captures_; during OnPointerUp
    // the finger already has no holder.
    captures_.erase(it);
    if (!Alive(c)) return;
    PointerEvent e{finger, position, position - c.last};
    c.component->Object().GetScene().Invoke(*c.component, [&] { c.handler->OnPointerUp(e, over); });
}

void UiSystem::Handle(Scene& scene, const Touch& t) {
    if (t.phase == Touch::Down) {
        // A second Down without an Up ends the earlier hold first, with over false so that it does
        // not count as a click.
        if (captures_.count(t.finger)) Release(t.finger, t.position, false);
        // An open list takes the next touch: an option chooses, elsewhere closes.
        if (Dropdown* open = openDropdown_.Get(); open && open->IsExpanded()) {
            // A negative result means the touch missed the options, and the list just closes.
            int option = open->OptionAt(t.position);
            scene.Invoke(*open, [&] {
                if (option >= 0) open->SetValue(option);
                open->Hide();
            });
            // Nothing captures the finger, so its later moves and its lift are ignored as well.
            return;
        }
        GameObject* hit = tree_.HitTest(t.position);
        if (InputField* f = focused_.Get()) {
            bool onField = false;
            // Climbs from the hit element, so touching a child of the field, such as its text,
            // keeps the edit going. A touch on empty space ends it.
            for (Transform* x = hit ? &hit->transform : nullptr; x; x = x->Parent())
                if (&x->Object() == &f->Object()) onField = true;
            if (!onField) scene.Invoke(*f, [&] { f->EndEdit(); });
        }
        // Looked up after the edit has ended, so the field finishes before the next control hears
        // of the touch.
        PointerHandler* h = nullptr;
        Component* c = HandlerFor(hit, t.finger, &h);
        if (!c) return;
        // Stored before OnPointerDown, so Holder already names this object while the handler runs.
        captures_[t.finger] = {c, h, c->Object().GetAnchor(), t.position};
        PointerEvent e{t.finger, t.position, {}};
        scene.Invoke(*c, [&] { h->OnPointerDown(e); });
        return;
    }
    auto it = captures_.find(t.finger);
    if (it == captures_.end()) return;
    if (t.phase == Touch::Move) {
        Capture& c = it->second;
        if (!Alive(c)) { captures_.erase(it); return; }
        PointerEvent e{t.finger, t.position, t.position - c.last};
        // Updated before the callback, and the pointers are copied out, because OnDrag may change
        // captures_ and leave c dangling.
        c.last = t.position;
        Component* comp = c.component;
        PointerHandler* h = c.handler;
        scene.Invoke(*comp, [&] { h->OnDrag(e); });
        return;
    }
    // A click (or a drag that ends) over the element that took the touch, or inside it.
    bool over = false;
    for (GameObject* o = tree_.HitTest(t.position); o && !over; o = o->transform.Parent() ? &o->transform.Parent()->Object() : nullptr)
        over = o == &it->second.component->Object();
    Release(t.finger, t.position, over);
}

void UiSystem::ApplyEdits(const Input& in) {
    InputField* f = focused_.Get();
    if (!f) return;
    Scene& scene = f->Object().GetScene();
    for (const TextEdit& e : in.edits) {
        // An edit can end the focus or move it elsewhere; the rest of the frame's typing is then
        // dropped, not passed to the new field.
        if (focused_.Get() != f) break;  // the edit ended
        if (e.kind == TextEdit::Insert) scene.Invoke(*f, [&] { f->Insert(e.text); });
        else if (e.kind == TextEdit::Erase) scene.Invoke(*f, [&] { f->Backspace(); });
        else scene.Invoke(*f, [&] { f->EndEdit(); });
    }
}

void UiSystem::BeforeUpdate(Scene& scene) {
    input_ = scene.Svc().input;
    diag_ = scene.Svc().diag;
    // Touches from code first, then the snapshot's; typing reaches the field before both.
    std::vector<Touch> touches;
    // Swapping empties the queue first, so touches queued by handlers during this pass wait for
    // the next update.
    touches.swap(queued_);
    if (input_) {
        ApplyEdits(*input_);
        // The cast needs the phases of TouchEvent and Touch to have the same numeric values.
        for (const TouchEvent& t : input_->touches) touches.push_back({static_cast<Touch::Phase>(t.phase), t.finger, t.position});
    }
    // The scene can change during the update, so an earlier layout must not be reused for
    // painting.
    laidOutForPaint_ = false;
    tree_.Build(scene, ScreenSize());
    // Every touch of the frame meets the layout as built, whatever the ones before it move.
    if (!touches.empty()) tree_.Place();
    for (const Touch& t : touches) Handle(scene, t);
    // A holder that was hidden lets go of its finger.
    for (auto it = captures_.begin(); it != captures_.end();) {
        Capture& c = it->second;
        if (!Alive(c)) { it = captures_.erase(it); continue; }
        if (!c.component->IsActiveAndEnabled()) {
            long long f = it->first;
            Vec2 last = c.last;
            // Steps on first, since Release erases the entry the iterator stood on.
            ++it;
            Release(f, last, false);
            continue;
        }
        ++it;
    }
    // Set again after edits and touches, either of which may have changed the focus.
    if (input_) input_->typing = focused_.Get() != nullptr;

    // Each stick is paired with its object's anchor, so next frame can tell whether the object
    // still exists before touching the stick.
    std::vector<std::pair<std::shared_ptr<Anchor>, Joystick*>> now;
    for (Joystick* j : tree_.Joysticks()) {
        now.emplace_back(j->Object().GetAnchor(), j);
        if (input_) scene.Invoke(*j, [&] { j->Update(*input_); });
    }
    for (auto& [anchor, stick] : joysticks_) {
        Joystick* j = stick;  // captured below: older compilers capture no structured binding
        bool still = std::any_of(now.begin(), now.end(), [&](auto& n) { return n.second == j; });
        // A stick that left the tree while held gets no more updates, so it is reset here instead
        // of keeping its last direction. The anchor tests must come before j is followed.
        if (!still && anchor->object && !anchor->object->Removed() && j->Touched()) scene.Invoke(*j, [&] { j->Reset(); });
    }
    joysticks_ = std::move(now);
}

// ---- Painting ----

namespace {

// Calls f(graphic, tint) for each enabled graphic of a node, in painting order.
template <class F>
void EachGraphic(const UiNode& n, F&& f) {
    // The first enabled selectable on the object supplies the tint; the kind bit is what justifies
    // the static_cast.
    Selectable* control = nullptr;
    for (auto& c : n.object->Components())
        if ((UiKindOf(*c) & kUiSelectable) && c->enabled) { control = static_cast<Selectable*>(c.get()); break; }
    bool tinted = false;
    for (auto& c : n.object->Components()) {
        // Skipped before tinted is set, so a disabled first graphic leaves the tint to the next
        // enabled one.
        if (!(UiKindOf(*c) & kUiGraphic) || !c->enabled) continue;
        // A control tints the first graphic on its object.
        Color tint = control && !tinted ? control->Tint() : Color{1, 1, 1, 1};
        tinted = true;
        f(*static_cast<Graphic*>(c.get()), tint);
    }
}

}  // namespace

bool UiSystem::CoversScreen(Scene& scene) {
    Vec2 screen = ScreenSize();
    tree_.Build(scene, screen);
    // Lets Draw reuse this layout; BeforeUpdate and Draw both clear the flag.
    laidOutForPaint_ = true;
    for (const UiNode& n : tree_.Nodes()) {
        bool hides = false;
        EachGraphic(n, [&](Graphic& g, Color tint) {
            if (UiKindOf(g) & kUiImage) hides = hides || static_cast<Image&>(g).HidesScreen(n.placement, tint, screen);
        });
        // One image must hide the screen by itself: two that cover half each do not count.
        if (hides) return true;
    }
    return false;
}

void UiSystem::Draw(Scene& scene) {
    if (!window_ || !SDL_GL_GetCurrentContext()) return;
    // Made at the first draw and not earlier, since building it needs the current GL context
    // checked above.
    if (!painter_) painter_ = std::make_unique<UiPainter>(Fonts(), diag_);
    Vec2 screen = ScreenSize();
    // Laid out already when the renderer asked whether the UI hides its picture: nothing
    // runs between the two, and a second layout would refresh the controls again.
    if (!laidOutForPaint_) tree_.Build(scene, screen);
    // Good for one draw only; without a new CoversScreen call the next Draw builds its own layout.
    laidOutForPaint_ = false;
    painter_->Begin(static_cast<int>(screen.x), static_cast<int>(screen.y));
    for (const UiNode& n : tree_.Nodes())
        EachGraphic(n, [&](Graphic& g, Color tint) { scene.Invoke(g, [&] { g.Paint(*painter_, n.placement, tint); }); });
    if (InputField* f = focused_.Get(); f && f->IsActiveAndEnabled()) {
        // Unscaled time keeps the caret's timing independent of the game's time scale.
        double t = scene.Svc().time->unscaledTime;
        scene.Invoke(*f, [&] { f->PaintCaret(*painter_, t); });
    }
    // Painted last, so the open list lies over every element and the caret.
    if (Dropdown* d = openDropdown_.Get(); d && d->IsExpanded() && d->IsActiveAndEnabled())
        scene.Invoke(*d, [&] { d->PaintList(*painter_); });
    painter_->End();
}

}  // namespace lt
