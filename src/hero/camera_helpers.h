#pragma once
// Small helpers on level objects: a frame-rate cap, a billboard that faces a camera, an
// object that keeps looking at a target, the frame-time readout of development builds,
// and the screenshot key.
#include <string>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace lt {

// Caps the frame rate at 30 frames a second.
class Fpp : public Component {
public:
    LT_COMPONENT_TYPE(Fpp)
    static constexpr int kFrameRate = 30;
    void OnStart() override;
};

// Keeps `targ` facing the camera `cam`.
class TargetCamera : public Component {
public:
    LT_COMPONENT_TYPE(TargetCamera)
    void OnUpdate() override;
    void Fields(FieldVisitor& v) override {
        v("targ", targ);
        v("cam", cam);
    }
    Link<Transform> targ;
    Link<Transform> cam;
};

// Keeps its own object looking at `target`.
class SmolCam : public Component {
public:
    LT_COMPONENT_TYPE(SmolCam)
    void OnUpdate() override;
    void Fields(FieldVisitor& v) override { v("target", target); }
    Link<GameObject> target;
};

// A smoothed frame time and frame rate, "16.7 ms (60 fps)". Shown only where the build
// setting named by `setting` is "1" (development builds); elsewhere it hides its object.
class ScriptsFPS : public Component {
public:
    LT_COMPONENT_TYPE(ScriptsFPS)
    void OnStart() override;
    void OnUpdate() override;
    void Fields(FieldVisitor& v) override {
        v("deltaTime", deltaTime);
        v("txt", txt);
        v("setting", setting);
    }
    float deltaTime = 0;   // smoothed frame time in seconds
    Link<Text> txt;
    std::string setting;   // the build setting that shows it; empty: always shown
};

// Key G writes the screen to a new PNG in the data folder's screenshots/, named
// "Sreenshot" + the number (two digits at least) + "_" + the camera's pixel size + the
// level; a name already taken is skipped, so no file is ever overwritten.
class MakeScreenshotByMouseClick : public Component {
public:
    LT_COMPONENT_TYPE(MakeScreenshotByMouseClick)
    void OnUpdate() override;
    void Fields(FieldVisitor& v) override {
        v("mainCamera", mainCamera);
        v("counter", counter);
    }
    Link<Camera> mainCamera;
    int counter = 1;  // number of the next screenshot
};

// "Sreenshot01_1280x720__SceneID1.png" for number 1, that size and level 1.
std::string ScreenshotName(int number, int width, int height, const std::string& level);
// The frame readout for a smoothed frame time in seconds.
std::string FrameTimeText(float seconds);

}  // namespace lt
