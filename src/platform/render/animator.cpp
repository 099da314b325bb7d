/*
 * Keeps float parameters as two parallel lists, names and values, and once per late update
 * evaluates one curve and writes the result to the object's local transform. The curve's input is
 * either a parameter or a clock that this object advances itself. Name lookups go through IndexOf,
 * which answers "not found" with the length of the name list.
 */
#include "platform/render/animator.h"

#include <cmath>

#include "platform/loop/time.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

std::size_t Animator::IndexOf(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i] == name) return i;
    return parameters.size();
}

bool Animator::HasParameter(const std::string& name) const { return IndexOf(name) < parameters.size(); }

void Animator::SetFloat(const std::string& name, float value) {
    std::size_t i = IndexOf(name);
    if (i == parameters.size()) parameters.push_back(name);
    // There may be fewer values than names, so the list grows before the write: with 3 names and 1
    // value, setting the third leaves the second at 0.
    if (values.size() < parameters.size()) values.resize(parameters.size(), 0.0f);
    values[i] = value;
}

float Animator::GetFloat(const std::string& name) const {
    std::size_t i = IndexOf(name);
    // Testing against values rather than parameters covers an unknown name and a name that has no
    // value yet.
    return i < values.size() ? values[i] : 0.0f;
}

void Animator::OnLateUpdate() {
    if (property == None || curve.keys.empty()) return;
    float input;
    if (driver.empty()) {
        time_ += Svc().time->delta * speed;
        float end = curve.keys.back().time, start = curve.keys.front().time;
        // Wrapping by the curve's span keeps the overshoot: with keys from 1 to 3, a clock at 3.5
        // becomes 1 + fmod(2.5, 2) = 1.5.
        if (loop && end > start && time_ > end) time_ = start + std::fmod(time_ - start, end - start);
        input = time_;
    } else {
        input = GetFloat(driver);
    }
    float value = curve.Evaluate(input);
    Transform& t = Trans();
    Vec3 p = t.LocalPosition(), e = t.LocalEulerAngles();
    switch (property) {
        case PositionX: p.x = value; t.SetLocalPosition(p); break;
        case PositionY: p.y = value; t.SetLocalPosition(p); break;
        case PositionZ: p.z = value; t.SetLocalPosition(p); break;
        case RotationX: e.x = value; t.SetLocalEulerAngles(e); break;
        case RotationY: e.y = value; t.SetLocalEulerAngles(e); break;
        case RotationZ: e.z = value; t.SetLocalEulerAngles(e); break;
        case Scale: t.SetLocalScale({value, value, value}); break;
        default: break;
    }
}

}  // namespace lt
