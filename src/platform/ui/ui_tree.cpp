#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/selectable.h"

namespace lt {

unsigned UiKindOf(const Component& c) {
    if (c.uiKind != Component::kUnknownUiKind) return c.uiKind;
    Component* p = const_cast<Component*>(&c);
    c.uiKind = (dynamic_cast<Rect*>(p) ? kUiRect : 0u) | (dynamic_cast<Canvas*>(p) ? kUiCanvas : 0u) |
               (dynamic_cast<Graphic*>(p) ? kUiGraphic : 0u) | (dynamic_cast<Selectable*>(p) ? kUiSelectable : 0u) |
               (dynamic_cast<Joystick*>(p) ? kUiJoystick : 0u) | (dynamic_cast<PointerHandler*>(p) ? kUiPointer : 0u) |
                (dynamic_cast<Image*>(p) ? kUiImage : 0u);
    return c.uiKind;
}

void UiTree::Build(Scene& scene, Vec2 screen) {
    nodes_.clear();
    layout_.clear();
    joysticks_.clear();
    screen_ = screen;
    placed_ = false;
    if (canvasesOf_ != scene.Shape()) {
        // Which objects carry a canvas changes only when objects or components come or go.
        allCanvases_.clear();
        for (auto& o : scene.Objects())
            for (auto& comp : o->Components())
                if (UiKindOf(*comp) & kUiCanvas) {
                    allCanvases_.push_back(static_cast<Canvas*>(comp.get()));
                    break;
                }
        canvasesOf_ = scene.Shape();
    }
    std::vector<Canvas*> canvases;
    for (Canvas* c : allCanvases_) {
        const GameObject& o = c->Object();
        if (c->enabled && !o.Removed() && o.ActiveInHierarchy() && c->IsRoot()) canvases.push_back(c);
    }
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases) Walk(c->Object(), 0, c);
}

void UiTree::Walk(GameObject& object, std::size_t parent, const Canvas* root) {
    if (!object.ActiveSelf()) return;  // the parent is shown, so this is enough
    bool target = false;
    const Rect* rect = nullptr;
    for (auto& comp : object.Components()) {
        unsigned kind = UiKindOf(*comp);
        if (kind & kUiRect) rect = static_cast<const Rect*>(comp.get());
        if (!comp->enabled || !kind) continue;
        if (kind & kUiSelectable) {
            auto* s = static_cast<Selectable*>(comp.get());
            object.GetScene().Invoke(*s, [&] { s->Refresh(); });
        }
        if ((kind & kUiGraphic) && static_cast<Graphic*>(comp.get())->raycastTarget) target = true;
        if (kind & kUiJoystick) {
            target = true;
            joysticks_.push_back(static_cast<Joystick*>(comp.get()));
        }
    }
    // What a level or a save wrote into a shown rectangle is settled each build, placed or not.
    if (rect && !root) rect->Sync();
    const std::size_t here = nodes_.size();
    nodes_.push_back({&object, {}, target});
    layout_.push_back({root, rect, parent});
    // Index loop: a listener run from a refresh might add children.
    for (std::size_t i = 0; i < object.transform.Children().size(); ++i)
        Walk(object.transform.Children()[i]->Object(), here, nullptr);
}

void UiTree::Place() const {
    if (placed_) return;
    // Parents come before their children, so one pass in order places them all.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        const Layout& l = layout_[i];
        if (l.canvas) {
            // The root canvas covers the screen whatever its rectangle says.
            nodes_[i].placement = l.canvas->Place(screen_);
            continue;
        }
        const Placement& parent = nodes_[l.parent].placement;
        nodes_[i].placement = l.rect ? l.rect->PlaceIn(parent) : parent;
    }
    placed_ = true;
}

GameObject* UiTree::HitTest(Vec2 screen) const {
    Place();
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->raycastTarget) continue;
        const Placement& p = it->placement;
        if (p.rect.Contains(p.toScreen.Inverse().Apply(screen))) return it->object;
    }
    return nullptr;
}

}  // namespace lt
