/*
 * Lays out copies of a box when its component is created, and drives one body from the fixed step.
 * Placement depends only on index and total, so equal counts give equal layouts.
 */
#include "platform/app/bench_components.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace lt {

void BoxGrid::Fields(FieldVisitor& v) {
    v("box", box);
    v("count", count);
}

Vec3 BoxGrid::Place(int i, int n, float* yawDegrees) {
    int per = std::min(n, 400);
    // With n = 200, cols is 15 and rows 14, so box 0 stands at x -10.5, z -9.75. n must be above
    // zero, or the divisions below have a zero divisor.
    int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(per))));
    int rows = (per + cols - 1) / cols;
    int layer = i / per;
    int j = i % per;
    float x = (static_cast<float>(j % cols) - static_cast<float>(cols - 1) / 2.0f) * 1.5f + 0.25f * static_cast<float>(layer);
    float z = (static_cast<float>(j / cols) - static_cast<float>(rows - 1) / 2.0f) * 1.5f + 0.25f * static_cast<float>(layer);
    float y = 1.0f + 0.5f * static_cast<float>(i % 8) + 4.0f * static_cast<float>(layer);
    if (yawDegrees) *yawDegrees = static_cast<float>((37 * i) % 90);
    return {x, y, z};
}

void BoxGrid::OnCreate() {
    GameObject& source = *box;
    for (int i = 0; i < count; ++i) {
        float yaw = 0;
        Vec3 p = Place(i, count, &yaw);
        GameObject& copy = Object().GetScene().Instantiate(source, p, Quat::Euler(0, yaw, 0));
        copy.name = "Box" + std::to_string(i);
    }
}

void SteadyWalker::Fields(FieldVisitor& v) {
    v("velocity", velocity);
    v("body", body);
}

void SteadyWalker::OnFixedUpdate() {
    // Read first so that falling survives the overwrite; velocity.y drives z.
    Vec3 now = body->Velocity();
    body->SetVelocity({velocity.x, now.y, velocity.y});
}

}  // namespace lt
