#pragma once
// A headless engine with the UI module, and helpers that build canvases in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"

namespace lt::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        EngineDef def;
        def.echoLog = false;
        engine = std::make_unique<Engine>(std::move(def));
        engine->services.ui = &ui;
        engine->AddModule(ui);
        building = engine->NewScene();
        scene = building.get();
    }

    // Puts the built scene in place and runs its first frame.
    void Start() {
        engine->SetScene(std::move(building));
        Frame();
    }
    void Frame() { engine->Frame(1.0f / 60); }
    void Screen(int w, int h) {
        engine->input.screenWidth = w;
        engine->input.screenHeight = h;
    }

    GameObject& MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject& o = scene->CreateObject(name);
        o.AddComponent<Canvas>().sortOrder = sortOrder;
        return o;
    }
    // A rectangle by anchors, anchored position, size delta and pivot.
    GameObject& MakeRect(const std::string& name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                         Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject& o = scene->CreateObject(name, &parent);
        Rect& r = o.AddComponent<Rect>();
        r.SetAnchorMin(anchorMin);
        r.SetAnchorMax(anchorMax);
        r.SetPivot(pivot);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return o;
    }
    // A centred box of `size` at `position` from the parent's centre, with an image.
    GameObject& MakeBox(const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
        GameObject& o = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        o.AddComponent<Image>();
        return o;
    }
    Button& MakeButton(const std::string& name, GameObject& parent, Vec2 position, Vec2 size) {
        return MakeBox(name, parent, position, size).AddComponent<Button>();
    }

    // A tap (down and up at once) at a point of the 1280x720 screen, handled next frame.
    void Tap(Vec2 p, long long finger = 1) {
        ui.TouchDown(finger, p);
        ui.TouchUp(finger, p);
        Frame();
    }

    UiSystem ui;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Scene> building;
    Scene* scene = nullptr;
};

// Screen centre of the default 1280x720 screen.
inline constexpr Vec2 kCentre{640, 360};

}  // namespace lt::test
