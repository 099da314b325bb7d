#pragma once
// The layout rectangle of a UI object, with the conventions the game was designed for:
//   - anchorMin / anchorMax: the lower-left and upper-right anchors, as fractions 0..1 of
//     the parent's rectangle;
//   - anchoredPosition: the pivot's offset from the anchor reference point (the anchors'
//     rectangle interpolated at the pivot);
//   - sizeDelta: the size beyond the anchors' rectangle;
//   - offsetMin / offsetMax: the lower-left / upper-right corners' offsets from their anchors;
//   - pivot: the point (0..1 of the own rectangle) that position, rotation and scale act on;
//   - the object's local scale (and z rotation) come from its transform.
// Setting one of these updates the others. When the level data writes the members directly
// (the loader does), the next read settles them: offsets that were changed win over
// anchoredPosition/sizeDelta, else the offsets follow those two.
// Units are canvas units; the root canvas maps them to screen pixels.
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/ui_geometry.h"

namespace lt {

// Where an element sits: its rectangle in its own units (origin at its pivot) and the map
// from those units to screen pixels.
struct Placement {
    RectF rect;
    Affine2 toScreen;
};

class Rect : public Component {
public:
    LT_COMPONENT_TYPE(Rect)
    void Fields(FieldVisitor& v) override;

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { Sync(); return anchoredPosition_; }
    Vec2 SizeDelta() const { Sync(); return sizeDelta_; }
    Vec2 OffsetMin() const { Sync(); return offsetMin_; }
    Vec2 OffsetMax() const { Sync(); return offsetMax_; }

    // Anchors and pivot keep anchoredPosition and sizeDelta (the rectangle moves with them).
    void SetAnchorMin(Vec2 v) { Sync(); anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { Sync(); anchorMax_ = v; }
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Moves one corner, keeping the other where it is.
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets sizeDelta so that the rectangle is `size` wide/high with the current anchors.
    void SetSize(Vec2 size);

    // The pivot's position in the parent's units, from the parent's pivot; z is the
    // transform's. Setting it moves anchoredPosition.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 LocalScale() const { return Trans().LocalScale(); }
    void SetLocalScale(Vec3 s) { Trans().SetLocalScale(s); }

    // ---- Computed ----
    // This element placed inside its parent's placement.
    Placement PlaceIn(const Placement& parent) const;
    // The placement of any UI object, walking up to its canvas (or the screen).
    static Placement Of(const GameObject& object);
    Placement Placed() const { return Of(Object()); }
    // Own rectangle in own units (origin at the pivot).
    RectF LocalRect() const { return Placed().rect; }
    Vec2 Size() const { return LocalRect().Size(); }
    // Bounding box on screen, in pixels, origin bottom-left.
    RectF ScreenRect() const;
    bool ContainsScreenPoint(Vec2 p) const;
    // A screen point as fractions of an object's rectangle (0,0 lower-left, 1,1 upper-right).
    static Vec2 NormalizedPoint(const GameObject& object, Vec2 screen);

private:
    // The tree settles every shown rectangle as it builds, whether or not it places it.
    friend class UiTree;
    void Sync() const;
    void StoreSynced() const;

    // The level data may write any of these; see Sync().
    mutable Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f};
    mutable Vec2 offsetMin_{-50, -50}, offsetMax_{50, 50};
    mutable Vec2 anchoredPosition_{0, 0}, sizeDelta_{100, 100};
    mutable Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 syncedOffsetMin_{-50, -50}, syncedOffsetMax_{50, 50};
};

// Screen size for layout: the UI system's when there is one, else the input's.
Vec2 UiScreenSize(const Services& services);

}  // namespace lt
