#pragma once
// The shown UI of a scene, flattened in drawing order: root canvases by sortOrder (ties in
// level order), each depth-first in hierarchy order, so later siblings come over earlier
// ones. Built once before the touches are handled and once before drawing, so both see
// the layout the game left. Where each element sits is worked out when first asked for
// after a build (a touch, a hit test, the drawing): most frames headless nobody asks.
#include <cstdint>
#include <vector>

#include "platform/ui/rect.h"

namespace lt {

class Scene;
class Graphic;
class Joystick;
class Canvas;

struct UiNode {
    GameObject* object;
    Placement placement;
    bool raycastTarget;  // an enabled graphic with raycastTarget, or a joystick
};

// What a component is to the UI, found once per component type (dynamic casts are slow
// when done for every component every frame).
enum UiKind : unsigned { kUiRect = 1, kUiCanvas = 2, kUiGraphic = 4, kUiSelectable = 8, kUiJoystick = 16, kUiPointer = 32,
             kUiImage = 64 };
unsigned UiKindOf(const Component& c);

class UiTree {
public:
    void Build(Scene& scene, Vec2 screen);
    const std::vector<UiNode>& Nodes() const {
        Place();
        return nodes_;
    }
    const std::vector<Joystick*>& Joysticks() const { return joysticks_; }
    // The top-most raycast target under a screen point, or null.
    GameObject* HitTest(Vec2 screen) const;
    // Works out where every element sits, unless done since the build.
    void Place() const;

private:
    // How a node is placed: by its root canvas, or in its parent node by its rectangle (an
    // object without one fills its parent).
    struct Layout {
        const Canvas* canvas;
        const Rect* rect;
        std::size_t parent;
    };
    void Walk(GameObject& object, std::size_t parent, const Canvas* root);
    mutable std::vector<UiNode> nodes_;
    std::vector<Layout> layout_;
    Vec2 screen_;
    mutable bool placed_ = true;
    std::vector<Joystick*> joysticks_;
    std::vector<Canvas*> allCanvases_;  // of the scene in the shape canvasesOf_
    std::uint64_t canvasesOf_ = 0;
};

}  // namespace lt
