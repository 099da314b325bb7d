/*
 * Works out where a UI rectangle lies, from its anchors in the parent's rectangle down to screen
 * pixels. Its position and size are stored in two forms, the offset pair and anchoredPosition with
 * sizeDelta, which Sync() brings into agreement before they are used or changed. Placement goes up
 * the parents through Rect::Of() until it meets a root canvas or the screen, then applies each
 * rectangle's own transform on the way back.
 */
#include "platform/ui/rect.h"

#include "platform/loop/input.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace lt {

void Rect::Fields(FieldVisitor& v) {
    v("anchorMin", anchorMin_);
    v("anchorMax", anchorMax_);
    v("offsetMin", offsetMin_);
    v("offsetMax", offsetMax_);
    v("anchoredPosition", anchoredPosition_);
    v("sizeDelta", sizeDelta_);
    v("pivot", pivot_);
}

// Derives the offsets from position and size. Position 10, size 100 and pivot 0.5 give offsets -40
// and 60. The synced copies let Sync() notice a later direct write to the offsets.
void Rect::StoreSynced() const {
    offsetMin_ = anchoredPosition_ - Mul(sizeDelta_, pivot_);
    offsetMax_ = offsetMin_ + sizeDelta_;
    syncedOffsetMin_ = offsetMin_;
    syncedOffsetMax_ = offsetMax_;
}

void Rect::Sync() const {
    // The fields can be written directly through Fields(), so the two forms may differ here.
    // Offsets that changed since the last sync win; otherwise position and size do.
    if (offsetMin_ != syncedOffsetMin_ || offsetMax_ != syncedOffsetMax_) {
        sizeDelta_ = offsetMax_ - offsetMin_;
        anchoredPosition_ = offsetMin_ + Mul(sizeDelta_, pivot_);
    }
    StoreSynced();
}

// Sync() comes first so that changed offsets are read with the old pivot. Position and size are
// kept, so the rectangle itself shifts.
void Rect::SetPivot(Vec2 v) { Sync(); pivot_ = v; StoreSynced(); }
void Rect::SetAnchoredPosition(Vec2 v) { Sync(); anchoredPosition_ = v; StoreSynced(); }
void Rect::SetSizeDelta(Vec2 v) { Sync(); sizeDelta_ = v; StoreSynced(); }

void Rect::SetOffsetMin(Vec2 v) {
    Sync();
    Vec2 d = v - offsetMin_;
    sizeDelta_ = sizeDelta_ - d;
    // Moves the position just enough to keep the opposite corner in place. With pivot 0.5 and size
    // 100, raising the minimum by 20 gives size 80 and moves the position by 10.
    anchoredPosition_ = anchoredPosition_ + Mul(d, Vec2{1 - pivot_.x, 1 - pivot_.y});
    StoreSynced();
}

void Rect::SetOffsetMax(Vec2 v) {
    Sync();
    Vec2 d = v - offsetMax_;
    sizeDelta_ = sizeDelta_ + d;
    // The minimum corner stays put, so the position moves by the pivot's share of the growth.
    anchoredPosition_ = anchoredPosition_ + Mul(d, pivot_);
    StoreSynced();
}

namespace {
Placement ParentPlacement(const GameObject& o) {
    Transform* p = o.transform.Parent();
    if (p) return Rect::Of(p->Object());
    // An object at the top of the scene is placed in the whole screen, in pixels and without a
    // transform.
    Vec2 screen = UiScreenSize(o.GetScene().Svc());
    return {RectF{0, 0, screen.x, screen.y}, Affine2{}};
}
}  // namespace

void Rect::SetSize(Vec2 size) {
    RectF parent = ParentPlacement(Object()).rect;
    Vec2 anchors = anchorMax_ - anchorMin_;
    // sizeDelta is the size beyond the anchored span. In a parent 200 wide with anchors 0 and 1, a
    // width of 150 needs -50.
    SetSizeDelta(size - Mul(parent.Size(), anchors));
}

Vec3 Rect::LocalPosition() const {
    RectF parent = ParentPlacement(Object()).rect;
    Vec2 lo = parent.Min() + Mul(parent.Size(), anchorMin_);
    Vec2 hi = parent.Min() + Mul(parent.Size(), anchorMax_);
    Vec2 p = Lerp(lo, hi, pivot_) + AnchoredPosition();
    return {p.x, p.y, Trans().LocalPosition().z};
}

void Rect::SetLocalPosition(Vec3 p) {
    Vec3 now = LocalPosition();
    // Moves by the difference, so the anchors stay as they are. Only z goes to the Transform,
    // whose own x and y are kept.
    SetAnchoredPosition(AnchoredPosition() + Vec2{p.x - now.x, p.y - now.y});
    Vec3 t = Trans().LocalPosition();
    Trans().SetLocalPosition({t.x, t.y, p.z});
}

Placement Rect::PlaceIn(const Placement& parent) const {
    Sync();
    const RectF& pr = parent.rect;
    Vec2 lo = pr.Min() + Mul(pr.Size(), anchorMin_);
    Vec2 hi = pr.Min() + Mul(pr.Size(), anchorMax_);
    Vec2 size = (hi - lo) + sizeDelta_;
    Vec2 pos = Lerp(lo, hi, pivot_) + anchoredPosition_;
    Vec3 scale = Trans().LocalScale();
    // Most rectangles are not turned: leave the angles uncomputed for them.
    const Quat q = Trans().LocalRotation();
    float rotZ = q.x == 0 && q.y == 0 && q.z == 0 ? 0.0f : Trans().LocalEulerAngles().z;
    // Translation, then rotation, then scaling: a point is scaled and turned about the pivot
    // before it is moved into the parent.
    Affine2 local = Affine2::Translate(pos);
    if (std::fabs(rotZ) > 1e-4f) local = local * Affine2::Rotation(rotZ);
    local = local * Affine2::Scaling({scale.x, scale.y});
    Placement out;
    // The pivot is the origin of own units: size 100 by 40 with a centred pivot gives x -50, y
    // -20.
    out.rect = {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
    out.toScreen = parent.toScreen * local;
    return out;
}

Placement Rect::Of(const GameObject& o) {
    // A root canvas is placed from the screen size alone, so this test comes before any look at
    // the parents.
    if (const Canvas* c = o.GetComponent<Canvas>(); c && c->IsRoot())
        return c->Place(UiScreenSize(o.GetScene().Svc()));
    Placement parent = ParentPlacement(o);
    if (const Rect* r = o.GetComponent<Rect>()) return r->PlaceIn(parent);
    return parent;  // an object without a rectangle fills its parent
}

RectF Rect::ScreenRect() const {
    Placement p = Placed();
    Vec2 c[4] = {p.toScreen.Apply(p.rect.Min()), p.toScreen.Apply({p.rect.XMax(), p.rect.y}),
                 p.toScreen.Apply(p.rect.Max()), p.toScreen.Apply({p.rect.x, p.rect.YMax()})};
    // The box around all four corners, since a turned rectangle can have its extremes at any of
    // them. It is then larger than the rectangle itself.
    Vec2 lo = c[0], hi = c[0];
    for (Vec2 q : c) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Rect::ContainsScreenPoint(Vec2 p) const {
    Placement pl = Placed();
    // Tested in own units, so it also holds for turned rectangles, unlike a test against
    // ScreenRect().
    return pl.rect.Contains(pl.toScreen.Inverse().Apply(p));
}

Vec2 Rect::NormalizedPoint(const GameObject& object, Vec2 screen) {
    Placement pl = Of(object);
    Vec2 local = pl.toScreen.Inverse().Apply(screen);
    // Inside the rectangle the result runs from 0 to 1, and outside it goes beyond. With x -50 and
    // width 100, a local x of 25 gives 0.75. An empty side gives 0 instead of a division by zero.
    return {pl.rect.w > 0 ? (local.x - pl.rect.x) / pl.rect.w : 0, pl.rect.h > 0 ? (local.y - pl.rect.y) / pl.rect.h : 0};
}

Vec2 UiScreenSize(const Services& services) {
    return services.ui->ScreenSize();
}

}  // namespace lt
