// UI cost per frame headless (touch handling, layout of every shown element, joysticks)
// for menus of 100 to 1,000 elements, and text layout with the real font.
#include <benchmark/benchmark.h>

#include "platform/loop/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace lt {
namespace {

// Panels of ten labelled buttons, as the settings and shop menus are.
void BuildMenu(Scene& scene, int elements) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject* panel = nullptr;
    // A button and its label count as two elements, so 100 elements make 50 buttons in 5 panels.
    // The canvas and the panels come on top of that number.
    for (int i = 0; i < elements / 2; ++i) {
        // True for i = 0 as well, so `panel` is set before the first button needs it.
        if (i % 10 == 0) {
            panel = &scene.CreateObject("Panel" + std::to_string(i), &canvas);
            Rect& r = panel->AddComponent<Rect>();
            r.SetAnchorMin({0, 0});
            r.SetAnchorMax({1, 1});
        }
        GameObject& b = scene.CreateObject("Button" + std::to_string(i), panel);
        Rect& r = b.AddComponent<Rect>();
        // Button 23 lands at (3 * 50 - 250, 2 * 40 - 140) = (-100, -60). The offsets repeat after
        // 70 buttons, so a menu of 500 has buttons lying on top of one another and a tap there has
        // several candidates.
        r.SetAnchoredPosition({float(i % 10) * 50 - 250, float(i % 7) * 40 - 140});
        r.SetSizeDelta({160, 40});
        b.AddComponent<Image>();
        b.AddComponent<Button>();
        GameObject& l = scene.CreateObject("Label", &b);
        Rect& lr = l.AddComponent<Rect>();
        // Anchors at the parent's corners with a zero size delta make the label exactly as large
        // as its button.
        lr.SetAnchorMin({0, 0});
        lr.SetAnchorMax({1, 1});
        lr.SetSizeDelta({0, 0});
        l.AddComponent<Text>().text = "Кнопка " + std::to_string(i);
    }
}

void BM_UiFrameHeadless(benchmark::State& state) {
    // Declared before the engine, which keeps raw pointers to it, so it is destroyed after the
    // engine.
    UiSystem ui;
    EngineDef def;
    def.echoLog = false;
    Engine engine(std::move(def));
    engine.services.ui = &ui;
    engine.AddModule(ui);
    auto scene = engine.NewScene();
    BuildMenu(*scene, static_cast<int>(state.range(0)));
    engine.SetScene(std::move(scene));
    long long finger = 0;
    for (auto _ : state) {
        // A new id each frame makes every tap a separate touch, and the release below must use the
        // same id. Both come before Frame, which therefore finds a complete tap waiting.
        ui.TouchDown(++finger, {640, 360});  // a tap every frame: hit test and click
        ui.TouchUp(finger, {640, 360});
        engine.Frame(1.0f / 60);
    }
    // Counts elements rather than frames, so the rates for 100 and 1,000 elements can be compared
    // directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrameHeadless)->Arg(100)->Arg(1000);

// The text mixes Cyrillic, Latin, a colour tag and a bold tag, so the layout has to deal with
// several styled runs.
void BM_TextLayout(benchmark::State& state) {
    FontCache fonts;
    TextStyle base;
    base.size = 24;
    const std::string text =
        "Дверь заперта. <color=#ff4040>Найдите ключ</color> в подвале, пока не погас фонарь. "
        "The generator hums somewhere below; <b>listen</b> before you open the next door.";
    // Parsed once, outside the loop: only the layout is timed. The one FontCache also serves all
    // iterations, so what it keeps from the first pass is there for the rest.
    auto runs = ParseRichText(text, base, true);
    for (auto _ : state) benchmark::DoNotOptimize(LayOutText(runs, base, 400, 1, fonts));
}
BENCHMARK(BM_TextLayout);

}  // namespace
}  // namespace lt
