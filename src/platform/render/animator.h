#pragma once
// Named float parameters that game code sets and reads (bools as 0 / 1), and optionally
// one curve that moves a local property of the object: driven by a parameter, e.g. a door
//     "parameters": ["open"], "values": [0], "driver": "open", "property": "RotationY",
//     "curve": [[0, 0, 0, 0], [1, 90, 0, 0]]
// or, with no driver, by time (a swinging lamp, with "loop": true). The game's props are
// rigid, so there is no skinning here.
#include <string>
#include <vector>

#include "platform/math/curve.h"
#include "platform/scene/component.h"
#include "platform/scene/registry.h"

namespace lt {

class Animator : public Component {
public:
    LT_COMPONENT_TYPE(Animator)
    enum Property { None, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, Scale };
    static constexpr const char* kPropertyNames[] = {"None", "PositionX", "PositionY", "PositionZ", "RotationX",
                                                     "RotationY", "RotationZ", "Scale", nullptr};

    std::vector<std::string> parameters;
    std::vector<float> values;  // one per parameter; missing ones start at 0
    int property = None;
    AnimationCurve curve;
    std::string driver;  // the parameter that is the curve's input; "" for time
    float speed = 1;     // time-driven: curve seconds per second
    bool loop = false;   // time-driven: start over after the last key

    void Fields(FieldVisitor& v) override {
        v("parameters", parameters);
        v("values", values);
        v("property", property, kPropertyNames);
        v("curve", curve);
        v("driver", driver);
        v("speed", speed);
        v("loop", loop);
    }

    // Setting an unknown name adds the parameter; reading one gives 0.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    bool HasParameter(const std::string& name) const;

    // Moves the property after the frame's callbacks have set the parameters.
    void OnLateUpdate() override;
    float CurveTime() const { return time_; }

private:
    std::size_t IndexOf(const std::string& name) const;
    float time_ = 0;
};

}  // namespace lt
