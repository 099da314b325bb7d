/*
 * Str puts the figure on the first waypoint and arms the crawl; the fixed update does the rest,
 * one step at a time. Each step picks the speed and waypoint by sw, moves and turns the figure,
 * then goes on to the next leg once the arrival test passes. The end of leg 4 hides bo and clears
 * Act, so later steps do nothing until Str is called again.
 */
#include "world/polz.h"

#include "platform/loop/time.h"
#include "platform/services/services.h"
#include "world/dark.h"

namespace lt {

namespace {
// Each leg's speed; leg k crawls to waypoint k + 1.
constexpr float kLegSpeed[5] = {2, 2, 2.5f, 3, 4};
}  // namespace

void Polz::Operations(OperationList& ops) { ops("Str", [this] { Str(); }); }

GameObject& Polz::Waypoint(int leg) {
    // The order must match kLegSpeed, and leg must be 0..4; the check at the top of OnFixedUpdate
    // ensures that.
    const Link<GameObject>* points[5] = {&t1, &t2, &t3, &t4, &t5};
    return **points[leg];
}

void Polz::Str() {
    Transform& figure = boo->transform;
    figure.SetPosition(t1->transform.Position());
    figure.SetRotation(t1->transform.Rotation());
    // Leg 0 heads for t1, where the figure now stands, so it covers no ground unless t1 moves.
    sw = 0;
    Act = true;
}

void Polz::OnFixedUpdate() {
    if (!Act || sw < 0 || sw > 4) return;
    // The step's distance uses the speed left by the previous step (or crawl).
    const float d = Speed * Svc().time->delta;
    const int leg = sw;
    Speed = kLegSpeed[leg];
    if (leg == 0) bo->SetActive(true);
    GameObject& point = Waypoint(leg);
    Transform& figure = boo->transform;
    figure.SetPosition(MoveTowards(figure.Position(), point.transform.Position(), d));
    // The last argument is a fraction of the remaining turn, so the turn eases out: at speed 2.5
    // and a 0.02 s step, d is 0.05 and the fraction 0.125.
    figure.SetRotation(Slerp(figure.Rotation(), point.transform.Rotation(), d * Speed));
    if (!SameDirectionFromOrigin(figure.Position(), point.transform.Position())) return;
    if (leg < 4) {
        sw = leg + 1;
    } else {
        bo->SetActive(false);
        Act = false;
    }
}

}  // namespace lt
