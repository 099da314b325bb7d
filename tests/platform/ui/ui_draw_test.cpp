// The UI painted in a real window: runs where SDL can open one (a display, Xvfb or SDL's
// offscreen driver) and is skipped elsewhere. Checked by the colours at known places.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <array>
#include <cmath>

#include "engine_fixture.h"
#include "platform/render/window.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_cache.h"
#include "platform/ui/image.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace lt::test {
namespace {

// Small round numbers, so anchors turn into pixels by hand: 0.25 across is x = 80 and 0.75 up is y
// = 135.
constexpr int kW = 320, kH = 180;

// Clears to black, standing in for the 3D renderer before the UI.
struct ClearToBlack : EngineModule {
    // The half-transparent quad is checked against black, so the buffer needs a known colour
    // before the UI blends onto it.
    void Draw(Scene&) override {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

TEST(UiDraw, PaintsQuadsInHierarchyOrderWithBlendingAndText) {
    std::string error;
    auto window = Window::Create({"ui test", kW, kH, true, false}, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    ClearToBlack clear;
    UiSystem ui;
    auto e = MakeEngine();
    e->input.screenWidth = kW;
    e->input.screenHeight = kH;
    e->services.ui = &ui;
    // Added ahead of the UI so that its clear comes first; in the other order it would wipe the
    // painted quads.
    e->AddModule(clear);
    e->AddModule(ui);
    ui.SetWindow(window.get());
    auto s = e->NewScene();
    GameObject& canvas = s->CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = {kW, kH};
    auto box = [&](const char* name, Vec2 min, Vec2 max, Color c) -> Image& {
        GameObject& o = s->CreateObject(name, &canvas);
        Rect& r = o.AddComponent<Rect>();
        r.SetAnchorMin(min);
        r.SetAnchorMax(max);
        // With no size delta the rectangle is exactly the area between its anchors.
        r.SetSizeDelta({0, 0});
        Image& i = o.AddComponent<Image>();
        i.color = c;
        return i;
    };
    // Red covers x 0 to 160 and blue x 80 to 240, both y 0 to 90, so x = 120 lies in both and x =
    // 20 and 200 in one each.
    box("Red", {0, 0}, {0.5f, 0.5f}, {1, 0, 0, 1});
    box("Blue", {0.25f, 0}, {0.75f, 0.5f}, {0, 0, 1, 0.5f});  // later sibling: over the red
    Image& bar = box("Bar", {0, 0.75f}, {1, 1}, {0, 1, 0, 1});
    bar.type = Image::Filled;
    bar.fillAmount = 0.5f;
    GameObject& label = s->CreateObject("Label", &canvas);
    Rect& lr = label.AddComponent<Rect>();
    lr.SetAnchorMin({0.5f, 0});
    lr.SetAnchorMax({1, 0.5f});
    lr.SetSizeDelta({0, 0});
    Text& t = label.AddComponent<Text>();
    t.text = "ЖЖЖ";
    t.fontSize = 40;
    t.SetAlign(TextAlign::MiddleCenter);
    e->SetScene(std::move(s));
    e->Frame(1.0f / 60);

    Bitmap shot = window->ReadBackBuffer();
    ASSERT_EQ(shot.width, kW);
    // Rows are counted from the bottom, as on the canvas, so anchor positions can be used as they
    // are.
    auto at = [&](int x, int y) {
        const std::uint8_t* p = shot.PixelFromBottom(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(at(20, 40), (std::array<int, 3>{255, 0, 0}));         // red alone
    auto mixed = at(120, 40);                                        // half blue over red
    // Blue at half strength over red leaves 255 * 0.5 = 127.5 of each; the 3 absorbs rounding.
    EXPECT_NEAR(mixed[0], 128, 3);
    EXPECT_NEAR(mixed[2], 128, 3);
    EXPECT_NEAR(at(200, 40)[2], 128, 3);                             // half blue over black
    EXPECT_EQ(at(80, 170), (std::array<int, 3>{0, 255, 0}));         // filled half of the bar
    EXPECT_EQ(at(240, 170), (std::array<int, 3>{0, 0, 0}));          // the empty half
    if (ui.Fonts().Available()) {
        int lit = 0;  // white letters: the only green in the label's half
        // Scans x 160 to 319 and y 0 to 89; the green bar starts at y = 135, so it cannot be
        // counted.
        for (int y = 0; y < kH / 2; ++y)
            for (int x = kW / 2; x < kW; ++x) lit += at(x, y)[1] > 200;
        EXPECT_GT(lit, 100) << "the label's letters";
    }
}

// The window's raw events: fingers, the mouse's left button and the desktop keys.
TEST(UiDraw, WindowEventsBecomeTouchesClicksAndSticks) {
    std::string error;
    auto window = Window::Create({"ui input test", kW, kH, true, false}, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    UiSystem ui;
    auto e = MakeEngine();
    e->services.ui = &ui;
    e->AddModule(ui);
    ui.SetWindow(window.get());
    auto s = e->NewScene();
    GameObject& canvas = s->CreateObject("Canvas");
    // Taken from the window, since on a dense display its drawable size can differ from the size
    // asked for.
    canvas.AddComponent<Canvas>().referenceResolution = {float(window->DrawableWidth()), float(window->DrawableHeight())};
    auto rect = [&](const char* name, Vec2 min, Vec2 max) -> GameObject& {
        GameObject& o = s->CreateObject(name, &canvas);
        Rect& r = o.AddComponent<Rect>();
        r.SetAnchorMin(min);
        r.SetAnchorMax(max);
        r.SetSizeDelta({0, 0});
        o.AddComponent<Image>();
        return o;
    };
    // Keeps the default side, which the W key check below depends on.
    Joystick& left = rect("Move", {0, 0}, {0.5f, 1}).AddComponent<Joystick>();
    Joystick& right = rect("Look", {0.5f, 0}, {1, 0.5f}).AddComponent<Joystick>();
    right.side = Joystick::Right;
    int clicks = 0;
    rect("Menu", {0.5f, 0.5f}, {1, 1}).AddComponent<Button>().AddListener([&] { ++clicks; });
    // Ownership moves to the engine but the objects stay in place, so the references taken above
    // still hold.
    e->SetScene(std::move(s));

    auto frame = [&] {
        bool quit = false;
        // Polling comes first, so that events pushed before a call reach the UI in that same
        // frame.
        window->PollEvents(e->input, quit);
        e->Frame(1.0f / 60);
    };
    // SDL copies the event into its queue, so one struct can be altered and pushed again.
    auto push = [](SDL_Event ev) { SDL_PushEvent(&ev); };
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 42;
    finger.tfinger.x = 0.75f;  // the middle of the right joystick, from the top-left
    // SDL's y runs down and the anchors' y runs up: 0.75 from the top is 0.25 from the bottom,
    // halfway through 0 to 0.5.
    finger.tfinger.y = 0.75f;
    push(finger);
    finger.type = SDL_FINGERMOTION;
    finger.tfinger.x = 1.0f;  // to its right edge: full right
    push(finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_w;
    push(key);
    frame();
    EXPECT_NEAR(right.Vector().x, 1, 1e-3f);
    EXPECT_NEAR(right.Vector().y, 0, 1e-3f);
    // The key moves the left stick while the finger holds the right one: neither input disturbs
    // the other.
    EXPECT_EQ(left.Vector(), Vec2(0, 1));
    EXPECT_TRUE(left.Touched());

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = window->Context().windowWidth * 3 / 4;
    // Mouse events use window units, not drawable pixels; a quarter from the top is the middle of
    // the menu button.
    click.button.y = window->Context().windowHeight / 4;
    push(click);
    // Both halves of the click go into one poll and must still count as a click.
    click.type = SDL_MOUSEBUTTONUP;
    push(click);
    finger.type = SDL_FINGERUP;
    push(finger);
    key.type = SDL_KEYUP;
    push(key);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(right.Touched());
    EXPECT_FALSE(left.Touched());
}

TEST(UiDraw, DesktopKeysAndTheRightButtonMouseDriveTheJoysticks) {
    std::string error;
    auto window = Window::Create({"ui keys test", kW, kH, true, false}, &error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    UiSystem ui;
    auto e = MakeEngine();
    e->services.ui = &ui;
    e->AddModule(ui);
    ui.SetWindow(window.get());
    auto s = e->NewScene();
    GameObject& canvas = s->CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // Both sticks keep the same plain rectangle: keys and mouse movement find a stick by its side,
    // not by its place on screen.
    auto stick = [&](const char* name, int side) -> Joystick& {
        GameObject& o = s->CreateObject(name, &canvas);
        o.AddComponent<Rect>();
        Joystick& j = o.AddComponent<Joystick>();
        j.side = side;
        return j;
    };
    Joystick& left = stick("Move", Joystick::Left);
    Joystick& right = stick("Look", Joystick::Right);
    e->SetScene(std::move(s));
    auto frame = [&] {
        bool quit = false;
        window->PollEvents(e->input, quit);
        e->Frame(1.0f / 60);
    };
    // Queues all the keys before the next poll, so a pair goes down in the same frame.
    auto keys = [](std::initializer_list<SDL_Keycode> codes, Uint32 type) {
        for (SDL_Keycode k : codes) {
            SDL_Event ev{};
            ev.type = type;
            ev.key.keysym.sym = k;
            SDL_PushEvent(&ev);
        }
    };
    // One over the square root of 2: two keys give (1, 1), shortened to a length of 1.
    const float h = 0.70710678f;
    struct Case { std::initializer_list<SDL_Keycode> keys; Vec2 left, right; };
    const Case cases[] = {
        {{SDLK_w}, {0, 1}, {}},       {{SDLK_a}, {-1, 0}, {}},     {{SDLK_s}, {0, -1}, {}},
        {{SDLK_d}, {1, 0}, {}},       {{SDLK_UP}, {0, 1}, {}},     {{SDLK_LEFT}, {-1, 0}, {}},
        {{SDLK_DOWN}, {0, -1}, {}},   {{SDLK_RIGHT}, {1, 0}, {}},  {{SDLK_w, SDLK_d}, {h, h}, {}},
        {{SDLK_i}, {}, {0, 1}},       {{SDLK_j}, {}, {-1, 0}},     {{SDLK_k}, {}, {0, -1}},
        {{SDLK_l}, {}, {1, 0}},       {{SDLK_a, SDLK_l}, {-1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << SDL_GetKeyName(*c.keys.begin()));
        keys(c.keys, SDL_KEYDOWN);
        frame();
        EXPECT_NEAR(left.Vector().x, c.left.x, 1e-4f);
        EXPECT_NEAR(left.Vector().y, c.left.y, 1e-4f);
        EXPECT_NEAR(right.Vector().x, c.right.x, 1e-4f);
        EXPECT_NEAR(right.Vector().y, c.right.y, 1e-4f);
        keys(c.keys, SDL_KEYUP);
        frame();
        // Exact zero after the release, so no case starts with a key left over from the one
        // before.
        EXPECT_EQ(left.Vector(), Vec2());
        EXPECT_EQ(right.Vector(), Vec2());
    }
    // The mouse moved with the right button held looks; without it, it does nothing.
    SDL_Event ev{};
    ev.type = SDL_MOUSEMOTION;
    ev.motion.xrel = 6;
    ev.motion.yrel = -30;  // up the screen, more than a full stick
    SDL_PushEvent(&ev);
    frame();
    EXPECT_EQ(right.Vector(), Vec2());
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    // Queued before the motion, which only counts while the button is already down.
    SDL_PushEvent(&button);
    SDL_PushEvent(&ev);
    frame();
    // 6 px of a 12 px full stick across, a full stick up, held to a length of 1.
    EXPECT_NEAR(right.Vector().x, 0.5f / std::sqrt(1.25f), 1e-4f);
    // Up is 30 / 12 = 2.5, cut to 1 before the length is limited: (0.5, 1) has length 1.118,
    // giving about (0.447, 0.894). Limiting the length alone would give about (0.196, 0.981).
    EXPECT_NEAR(right.Vector().y, 1 / std::sqrt(1.25f), 1e-4f);
    EXPECT_TRUE(right.Touched());
    EXPECT_EQ(left.Vector(), Vec2());
    button.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&button);
    frame();
    EXPECT_EQ(right.Vector(), Vec2());
    EXPECT_FALSE(right.Touched());
}

}  // namespace
}  // namespace lt::test
