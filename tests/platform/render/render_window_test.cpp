// Drawing in a real window: runs where SDL can open one (a display, Xvfb, or SDL's
// offscreen driver) and is skipped elsewhere. Pictures are checked by the colours at
// known places, not against stored images.
#include <gtest/gtest.h>

#include <map>

#include <GLES3/gl3.h>

#include <cmath>
#include <iostream>
#include <set>

#include "engine_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"

namespace lt::test {
namespace {

constexpr int kW = 320, kH = 240;

// One pixel's colour with channels from 0 to 1, so it compares directly with material and light
// values.
struct Rgb {
    float r, g, b;
    float Brightness() const { return (r + g + b) / 3; }
};

// Holds a window, a renderer and an engine, and a scene that is filled in code. The helpers add
// objects to scene_ until the first DrawFrame gives it to the engine. References they return are
// still used afterwards to change the running scene, since only the ownership moves.
class RenderWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = Window::Create({"render test", kW, kH, true, false}, &error);
        if (!window_) GTEST_SKIP() << "no window here: " << error;
        renderer_ = std::make_unique<Renderer>(window_.get());
        engine_ = MakeEngine();
        engine_->services.renderer = renderer_.get();
        engine_->AddModule(*renderer_);
        scene_ = engine_->NewScene();
    }

    GameObject& Add(const std::string& name, Vec3 position, Vec3 euler = {}, Vec3 scale = {1, 1, 1}) {
        // scene_ is null once DrawFrame has started the scene, so objects can be added only before
        // that or after a test assigns a new scene.
        GameObject& o = scene_->CreateObject(name);
        o.transform.SetPosition(position);
        o.transform.SetEulerAngles(euler);
        o.transform.SetLocalScale(scale);
        return o;
    }
    Camera& AddCamera(Vec3 position, Color background = {0, 0, 0, 1}) {
        Camera& c = Add("Camera", position).AddComponent<Camera>();
        // A plain background makes the colour known wherever no mesh is drawn.
        c.clearFlags = Camera::SolidColor;
        c.backgroundColor = background;
        return c;
    }
    MeshRenderer& AddMesh(const std::string& name, const std::string& mesh, Vec3 position, Vec3 scale, const std::string& material = "") {
        auto& r = Add(name, position, {}, scale).AddComponent<MeshRenderer>();
        r.mesh = mesh;
        // With no name the list stays empty and the mesh draws with the default white, lit
        // material.
        if (!material.empty()) r.materials = {material};
        return r;
    }
    void AddMaterial(const std::string& name, Material m) {
        auto& def = Add("Material " + name, {}).AddComponent<MaterialDef>();
        def.name = name;
        def.material = m;
    }
    RenderSettings& AddSettings(Color ambient) {
        auto& s = Add("Settings", {}).AddComponent<RenderSettings>();
        s.ambient = ambient;
        return s;
    }
    Light& AddLight(Light::Type type, Vec3 position, Vec3 euler, float intensity, float range) {
        Light& l = Add("Light", position, euler).AddComponent<Light>();
        l.type = type;
        l.intensity = intensity;
        l.range = range;
        return l;
    }

    // Starts the scene (once) and draws one frame.
    Bitmap DrawFrame() {
        // The move leaves scene_ null, so later calls draw the running scene; assigning a new
        // scene makes the next call start that one.
        if (scene_) engine_->SetScene(std::move(scene_));
        bool quit = false;
        window_->PollEvents(engine_->input, quit);
        engine_->Frame(1.0f / 60);
        // The picture is read before Present, because the contents of the back buffer are not
        // dependable after a swap.
        Bitmap b = window_->ReadBackBuffer();
        window_->Present();
        return b;
    }
    // Pixel at a fraction of the width and height from the bottom-left.
    static Rgb At(const Bitmap& b, float fx, float fy) {
        // Fractions 0 and 1 fall on the first and last pixel: 0.5 of a width of 320 is 0.5 x 319,
        // cut down to pixel 159.
        const std::uint8_t* p = b.PixelFromBottom(static_cast<int>(fx * (b.width - 1)), static_cast<int>(fy * (b.height - 1)));
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }

    // Members are destroyed from the last to the first: the scene and the engine go while the
    // renderer they use still exists, and the window with its GL context goes last.
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Scene> scene_;
};

TEST_F(RenderWindow, ASpotLightLightsItsConeAndLeavesTheRestToAmbient) {
    AddCamera({0, 0, 0});
    AddSettings({0.05f, 0.05f, 0.05f, 1});
    // The box is one unit thick, so the lit face is at z 4.5. It is wide enough to fill the view,
    // and being white it shows the ambient value itself where no light falls.
    AddMesh("Wall", "box", {0, 0, 5}, {30, 30, 1});
    // The spot stands at the camera and points the same way, so the middle of its cone is the
    // middle of the picture.
    Light& torch = AddLight(Light::Spot, {0, 0, 0}, {}, 1.5f, 20);
    torch.spotAngle = 30;
    Bitmap b = DrawFrame();
    ASSERT_EQ(b.width, kW);
    Rgb centre = At(b, 0.5f, 0.5f), side = At(b, 0.9f, 0.5f), corner = At(b, 0.02f, 0.98f);
    EXPECT_GT(centre.Brightness(), 0.5f);
    EXPECT_NEAR(side.Brightness(), 0.05f, 0.02f);   // outside the cone: ambient only
    EXPECT_NEAR(corner.Brightness(), 0.05f, 0.02f);
    // Switched off, the beam goes.
    torch.enabled = false;
    EXPECT_NEAR(At(DrawFrame(), 0.5f, 0.5f).Brightness(), 0.05f, 0.02f);
}

TEST_F(RenderWindow, ASpotBeamFadesTowardsItsEdgeAndWithDistance) {
    AddCamera({0, 0, 0});
    AddSettings({0.02f, 0.02f, 0.02f, 1});
    MeshRenderer& wall = AddMesh("Wall", "box", {0, 0, 3.5f}, {30, 30, 1});
    Light& torch = AddLight(Light::Spot, {0, 0, 0}, {}, 1.5f, 12);
    torch.spotAngle = 40;
    Bitmap b = DrawFrame();
    // From the centre to past the edge the wall only darkens, through a band of in-between
    // shades rather than one step from lit to ambient.
    float previous = 2;
    int between = 0;
    float centre = At(b, 0.5f, 0.5f).Brightness();
    for (float fx = 0.5f; fx <= 0.9f; fx += 0.01f) {
        float now = At(b, fx, 0.5f).Brightness();
        EXPECT_LE(now, previous + 0.01f) << "at " << fx;
        // Counts samples that are clearly neither lit nor dark. Samples are a hundredth of the
        // width apart, so five of them mean a soft band of some 16 pixels.
        if (now > 0.15f * centre && now < 0.85f * centre) ++between;
        previous = now;
    }
    EXPECT_GE(between, 5) << "no soft edge";
    // After the loop previous holds the outermost sample, which must have fallen to ambient.
    EXPECT_NEAR(previous, 0.02f, 0.02f);
    // Twice as far the same beam lights the wall much less.
    wall.Trans().SetPosition({0, 0, 7.5f});
    EXPECT_LT(At(DrawFrame(), 0.5f, 0.5f).Brightness(), 0.5f * centre);
}

TEST_F(RenderWindow, LightsOfEveryKindAddUpInAnyMix) {
    // Each mix of kinds draws with a program of its own; every light must count once.
    renderer_->SetQuality(5);  // eight lights an object
    auto brightness = [&](int directional, int point, int spot) {
        // DrawFrame has given away the scene before, so each call builds a new one, and starting
        // it replaces the last.
        scene_ = engine_->NewScene();
        AddCamera({0, 0, 0});
        // With no ambient light the picture holds only the lamps' share, so the brightness of
        // single lights can simply be added up.
        AddSettings({0, 0, 0, 1});
        AddMesh("Wall", "box", {0, 0, 5}, {30, 30, 1});
        // The intensities are low so that eight lights together stay below full white, where the
        // sum would be cut off. Lights of one kind share a place and direction, so each adds the
        // same amount.
        for (int i = 0; i < directional; ++i) AddLight(Light::Directional, {}, {}, 0.07f, 0);
        for (int i = 0; i < point; ++i) AddLight(Light::Point, {0, 0, 2}, {}, 0.15f, 20);
        for (int i = 0; i < spot; ++i) AddLight(Light::Spot, {0, 0, 0}, {}, 0.1f, 30).spotAngle = 60;
        return At(DrawFrame(), 0.5f, 0.5f).Brightness();
    };
    float d = brightness(1, 0, 0), p = brightness(0, 1, 0), s = brightness(0, 0, 1);
    // A single light has to give more than the 0.02 allowed below, or a mix that lost one could
    // still pass.
    for (float one : {d, p, s}) EXPECT_GT(one, 0.03f);
    struct Mix {
        // The last three mixes hold eight lights, as many as an object gets at this quality; the
        // first holds none and must come out black.
        int directional, point, spot;
    } mixes[] = {{0, 0, 0}, {0, 3, 0}, {2, 2, 2}, {0, 7, 1}, {3, 0, 5}, {1, 6, 1}};
    for (const Mix& m : mixes)
        EXPECT_NEAR(brightness(m.directional, m.point, m.spot), m.directional * d + m.point * p + m.spot * s, 0.02f)
            << m.directional << " directional, " << m.point << " point, " << m.spot << " spot";
}

TEST_F(RenderWindow, ALampBesideASpotShinesEveryWayAsItDoesAlone) {
    // Beside a spot a point light is drawn by the spot code, with a cone that takes in
    // every direction: however the lamp is turned it lights as it does alone.
    auto brightness = [&](Vec3 euler, bool withSpot) {
        scene_ = engine_->NewScene();
        AddCamera({0, 0, 0});
        AddSettings({0, 0, 0, 1});
        AddMesh("Wall", "box", {0, 0, 5}, {30, 30, 1});
        // The narrow spotAngle means nothing for a point light. If the spot code used it as it
        // stands, a lamp turned away would leave the wall dark.
        AddLight(Light::Point, {0, 0, 2}, euler, 0.6f, 20).spotAngle = 10;
        // Turned round, this spot adds no light to the wall; its presence alone brings in the
        // program for mixed kinds.
        if (withSpot) AddLight(Light::Spot, {0, 0, 0}, {0, 180, 0}, 1, 20);  // shines away from the wall
        return At(DrawFrame(), 0.5f, 0.5f).Brightness();
    };
    float alone = brightness({0, 0, 0}, false);
    EXPECT_GT(alone, 0.1f);
    // Facing the wall, away from it, down and sideways: the brightness must not depend on where
    // the lamp's forward axis points.
    for (Vec3 turned : {Vec3{0, 0, 0}, Vec3{0, 180, 0}, Vec3{90, 0, 0}, Vec3{0, 90, 0}})
        EXPECT_NEAR(brightness(turned, true), alone, 0.01f) << turned.x << " " << turned.y << " " << turned.z;
}

TEST_F(RenderWindow, DarkRoomShowsTheFlashlightTheLampAndTheFog) {
    Camera& cam = AddCamera({0, 1.6f, -4}, {0.02f, 0.02f, 0.03f, 1});
    cam.Trans().SetEulerAngles({8, 0, 0});
    auto& settings = AddSettings({0.03f, 0.03f, 0.04f, 1});
    settings.fog = true;
    settings.fogColor = {0.1f, 0.1f, 0.13f, 1};
    settings.fogStart = 6;
    settings.fogEnd = 25;
    AddMaterial("Concrete", {{0.7f, 0.7f, 0.7f, 1}});
    AddMaterial("Crate", {{0.8f, 0.55f, 0.3f, 1}});
    // The values go by position: colour, texture, offset, scale, lit, emission. The bulb is unlit,
    // so it shows its colour without any light on it.
    AddMaterial("Bulb", {{1, 0.9f, 0.6f, 1}, "", {0, 0}, {1, 1}, false, {0, 0, 0, 1}});
    AddMesh("Floor", "plane", {0, 0, 10}, {2, 1, 6}, "Concrete");
    AddMesh("Crate", "box", {0.3f, 0.5f, 1}, {1, 1, 1}, "Crate");
    AddMesh("Far wall", "box", {0, 5, 60}, {60, 10, 1}, "Concrete");
    AddMesh("Lamp bulb", "sphere", {-2.5f, 2.6f, 3}, {0.2f, 0.2f, 0.2f}, "Bulb");
    Light& torch = AddLight(Light::Spot, {0.2f, 1.5f, -4}, {8, 0, 0}, 2.0f, 18);
    torch.spotAngle = 35;
    torch.color = {1, 0.95f, 0.85f, 1};
    Light& lamp = AddLight(Light::Point, {-2.5f, 2.5f, 3}, {}, 1.5f, 6);
    lamp.color = {1, 0.7f, 0.4f, 1};
    auto& dust = Add("Dust", {0, 1.5f, 2}, {-90, 0, 0}).AddComponent<ParticleSystem>();
    dust.startSize = 0.05f;
    dust.startSpeed = 0.2f;
    dust.emissionRate = 40;
    dust.shapeAngle = 80;
    dust.startColor = {0.8f, 0.8f, 0.7f, 0.5f};
    // Half a second of frames at 40 particles a second puts about 20 in the air before the picture
    // is taken.
    for (int i = 0; i < 30; ++i) DrawFrame();
    Bitmap b = DrawFrame();

    std::string path = ::testing::TempDir() + "dark_room.png";
    std::string error;
    ASSERT_TRUE(window_->Screenshot(path, &error)) << error;
    std::cout << "dark room picture: " << path << "\n";
    Bitmap saved = ReadImageFile(path, &error);
    ASSERT_EQ(saved.width, kW) << error;
    // The saved file is compared with a new read of the window, not with b, which was read before
    // the swap. PNG keeps pixels exactly, so the bytes must match.
    EXPECT_EQ(saved.rgba, window_->ReadBackBuffer().rgba);

    // The crate's near face is at z 0.5, and this point lies on it a little above the middle.
    // Projecting it through the camera keeps the check on the crate if the camera is moved.
    Vec3 crate = cam.WorldToScreenPoint({0.3f, 0.6f, 0.5f});
    Rgb lit = At(b, crate.x / kW, crate.y / kH);
    Rgb unlitCorner = At(b, 0.01f, 0.02f);
    EXPECT_GT(lit.Brightness(), unlitCorner.Brightness() + 0.25f);
    EXPECT_GT(lit.r, lit.b);  // the crate's own colour under the beam
    // The far wall is past the fog's end: exactly the fog colour.
    Vec3 far = cam.WorldToScreenPoint({5, 5, 59.4f});
    Rgb fogged = At(b, far.x / kW, far.y / kH);
    EXPECT_NEAR(fogged.r, 0.1f, 0.01f);
    EXPECT_NEAR(fogged.b, 0.13f, 0.01f);
    // The lamp lights the floor under it warmly.
    Vec3 underLamp = cam.WorldToScreenPoint({-2.5f, 0, 3});
    Rgb pool = At(b, underLamp.x / kW, underLamp.y / kH);
    EXPECT_GT(pool.r, 0.15f);
    // The floor is grey, so the surplus of red over blue must come from the lamp's colour, 1
    // against 0.4.
    EXPECT_GT(pool.r, pool.b * 1.5f);
    EXPECT_GT(renderer_->Stats().particlesDrawn, 0);
}

TEST_F(RenderWindow, ACameraWithoutFogSeesFarThingsInTheirOwnColour) {
    // The intro film's map lies far beyond the menu room's fog.
    auto& settings = AddSettings({0.6f, 0.6f, 0.6f, 1});
    settings.fog = true;
    settings.fogColor = {0.1f, 0.1f, 0.13f, 1};
    settings.fogStart = 1;
    settings.fogEnd = 10;
    // Unlit, so without fog the field shows its green of 0.8 unchanged by the ambient light.
    AddMaterial("Grass", {{0.2f, 0.8f, 0.3f, 1}, "", {0, 0}, {1, 1}, false, {0, 0, 0, 1}});
    AddMesh("Far field", "box", {0, 0, 60}, {80, 40, 1}, "Grass");
    Camera& fogged = AddCamera({0, 0, 0});
    // Both cameras stand in the same place and look the same way, so only their fog setting can
    // change the picture.
    Camera& clear = AddCamera({0, 0, 0});
    clear.fog = false;
    // Just one camera is enabled for each frame; otherwise one would draw over the other.
    clear.enabled = false;
    EXPECT_NEAR(At(DrawFrame(), 0.5f, 0.5f).g, 0.1f, 0.02f) << "the level's fog hides the field";
    fogged.enabled = false;
    clear.enabled = true;
    EXPECT_NEAR(At(DrawFrame(), 0.5f, 0.5f).g, 0.8f, 0.02f) << "the camera without fog sees it";
}

TEST_F(RenderWindow, EveryQualityLevelDrawsTheSamePictureAtItsOwnScale) {
    AddCamera({0, 0, 0}, {0.2f, 0, 0, 1});
    AddSettings({0.1f, 0.1f, 0.1f, 1});
    AddMaterial("Green", {{0.2f, 1, 0.2f, 1}, "", {0, 0}, {1, 1}, false});
    AddMesh("Card", "quad", {0, 0, 3}, {1, 1, 1}, "Green");
    for (int q = 0; q < kQualityLevels; ++q) {
        // The level changes on a running scene, so the renderer also has to go from one size and
        // sample count to the next.
        renderer_->SetQuality(q);
        Bitmap b = DrawFrame();
        const RenderStats& s = renderer_->Stats();
        // The size follows the scale rounded to the nearest pixel, while the picture read back
        // still has the window's size.
        EXPECT_EQ(s.renderWidth, static_cast<int>(std::lround(kW * Quality(q).renderScale))) << q;
        // Compares only whether there are samples, not how many, as a driver may offer fewer than
        // asked for.
        EXPECT_EQ(s.samples > 0, Quality(q).msaaSamples > 0) << q;
        // The centre lies on the card and the other point on the background beside it, so both
        // must keep their colours at every scale.
        Rgb centre = At(b, 0.5f, 0.5f), edge = At(b, 0.05f, 0.5f);
        EXPECT_NEAR(centre.g, 1, 0.02f) << q;
        EXPECT_NEAR(edge.r, 0.2f, 0.02f) << q;
        EXPECT_NEAR(edge.g, 0, 0.02f) << q;
    }
}

TEST_F(RenderWindow, CopiesOfOneMeshDrawnTogetherLookTheSameAsDrawnOneByOne) {
    AddCamera({0, 1, -2});
    AddSettings({0.08f, 0.08f, 0.1f, 1});
    AddMaterial("Crate", {{0.8f, 0.5f, 0.3f, 1}, "", {0, 0}, {1, 1}, true});
    AddMaterial("Stone", {{0.4f, 0.4f, 0.45f, 1}, "", {0, 0}, {1, 1}, true});
    AddMaterial("Glass", {{0.3f, 0.6f, 1, 0.5f}, "", {0, 0}, {1, 1}, true});
    // Crates turned and scaled every way, one mirrored, a stone among them, and a small
    // lamp that reaches only some of them: several batches, and draws between them.
    for (int i = 0; i < 12; ++i) {
        // Spreads the crates from x -3 to about 3, so that they run across the view and past the
        // small lamp on the left.
        float x = -3.0f + 0.55f * static_cast<float>(i);
        Vec3 scale{0.4f, 0.3f + 0.05f * static_cast<float>(i % 4), 0.4f};
        // A negative scale on one axis mirrors the box and reverses the winding of its triangles,
        // so its front and back faces are told apart the other way round.
        if (i == 5) scale.x = -scale.x;
        MeshRenderer& r = AddMesh("Crate" + std::to_string(i), "box", {x, 0.5f * static_cast<float>(i % 3), 4 + 0.3f * static_cast<float>(i % 5)},
                                  scale, i == 7 ? "Stone" : "Crate");
        r.Trans().SetEulerAngles({7.0f * static_cast<float>(i), 23.0f * static_cast<float>(i), 0});
    }
    // The half-transparent panes stand nearer than the crates, so their blending depends on what
    // has been drawn behind them.
    for (int i = 0; i < 3; ++i) AddMesh("Pane" + std::to_string(i), "quad", {-1.0f + static_cast<float>(i), 1, 3}, {0.8f, 0.8f, 1}, "Glass");
    AddLight(Light::Point, {0, 3, 2}, {}, 1.2f, 15);
    // With a range of 1.5 this lamp reaches only crates at the left end, so copies of one mesh and
    // material still differ in the lights that fall on them.
    AddLight(Light::Point, {-2.5f, 0, 3.5f}, {}, 2, 1.5f);
    AddLight(Light::Directional, {}, {40, 30, 0}, 0.3f, 0);

    Bitmap together = DrawFrame();
    // The numbers are copied, not referred to, because the next frame replaces the renderer's own.
    const RenderStats together_ = renderer_->Stats();
    renderer_->SetInstancing(false);
    Bitmap alone = DrawFrame();
    const RenderStats alone_ = renderer_->Stats();

    EXPECT_GT(together_.instancedDraws, 0);
    EXPECT_LT(together_.drawCalls, alone_.drawCalls);
    // Instancing may lower the number of draw calls but not the number of meshes, so each copy in
    // a batch is still counted.
    EXPECT_EQ(together_.meshesDrawn, alone_.meshesDrawn);
    EXPECT_EQ(alone_.instancedDraws, 0);
    ASSERT_EQ(together.rgba.size(), alone.rgba.size());
    std::size_t differ = 0, lit = 0;
    // Steps through whole pixels of four bytes. Both frames show the same unmoving scene, so the
    // bytes have to be equal, with no tolerance.
    for (std::size_t i = 0; i < alone.rgba.size(); i += 4) {
        if (!std::equal(&alone.rgba[i], &alone.rgba[i] + 4, &together.rgba[i])) ++differ;
        if (alone.rgba[i] > 40) ++lit;
    }
    EXPECT_EQ(differ, 0u) << "pixels differ between the two ways of drawing";
    // Two identical black pictures would pass the check above. At least 2 percent of the pixels,
    // 1536 of 76800, must therefore show something.
    EXPECT_GT(lit, alone.rgba.size() / 4 / 50) << "the scene drew almost nothing";
}

TEST_F(RenderWindow, ALevelCanTurnMultisamplingOff) {
    AddCamera({0, 0, 0}, {0.2f, 0, 0, 1});
    RenderSettings& settings = AddSettings({0.1f, 0.1f, 0.1f, 1});
    AddMaterial("Green", {{0.2f, 1, 0.2f, 1}, "", {0, 0}, {1, 1}, false});
    AddMesh("Card", "quad", {0, 0, 3}, {1, 1, 1}, "Green");
    struct Case {
        int quality, msaa;
        bool sampled, direct;  // multisampled; drawn straight into the window
    } cases[] = {
        {5, -1, true, false},  // the level follows the quality level
        {5, 0, false, true},   // full scale, no samples: no offscreen picture at all
        {2, 0, false, false},  // a smaller picture still needs one
    };
    for (const Case& c : cases) {
        renderer_->SetQuality(c.quality);
        // The setting is read again for each frame, so a level may change it while it runs, with
        // no new scene.
        settings.msaa = c.msaa;
        Bitmap b = DrawFrame();
        const RenderStats& s = renderer_->Stats();
        EXPECT_EQ(s.samples > 0, c.sampled) << c.quality << " " << c.msaa;
        EXPECT_EQ(s.direct, c.direct) << c.quality << " " << c.msaa;
        EXPECT_NEAR(At(b, 0.5f, 0.5f).g, 1, 0.02f);
        EXPECT_NEAR(At(b, 0.05f, 0.5f).r, 0.2f, 0.02f);
    }
}

TEST_F(RenderWindow, CamerasDrawInDepthOrderAndCullWhatIsOutOfView) {
    Camera& red = AddCamera({0, 0, 0}, {1, 0, 0, 1});
    Camera& blue = AddCamera({0, 0, 0}, {0, 0, 1, 1});
    // Both cameras look along positive z from the origin, so this box is behind them and never
    // appears in the picture.
    AddMesh("Behind", "box", {0, 0, -5}, {1, 1, 1});
    struct Case {
        float redDepth, blueDepth;
        int clearOfTheLater;
        Rgb expected;
    } cases[] = {
        {0, 1, Camera::SolidColor, {0, 0, 1}},
        {1, 0, Camera::SolidColor, {1, 0, 0}},
        {0, 1, Camera::DepthOnly, {1, 0, 0}},  // the later one keeps the picture below
    };
    for (const Case& c : cases) {
        // The camera with the greater depth draws later and covers the one before. With red at 0
        // and blue at 1 the window ends up blue, unless blue clears only depth and leaves the red
        // showing.
        red.depth = c.redDepth;
        blue.depth = c.blueDepth;
        (c.redDepth > c.blueDepth ? red : blue).clearFlags = c.clearOfTheLater;
        (c.redDepth > c.blueDepth ? blue : red).clearFlags = Camera::SolidColor;
        Rgb p = At(DrawFrame(), 0.5f, 0.5f);
        EXPECT_NEAR(p.r, c.expected.r, 0.01f);
        EXPECT_NEAR(p.b, c.expected.b, 0.01f);
        // Culling is counted for each camera, so the one box counts twice.
        EXPECT_EQ(renderer_->Stats().meshesCulled, 2);  // the box behind both cameras
    }
}

TEST_F(RenderWindow, TexturesShowUprightAndFollowTheirOffset) {
    // A 2 x 2 picture: red, green on top; blue, white below.
    Bitmap picture;
    picture.width = picture.height = 2;
    // Four bytes a pixel with the top row first: red and green, then blue and white.
    picture.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::string path = ::testing::TempDir() + "four_squares.png";
    ASSERT_TRUE(WritePng(path, picture, nullptr));
    Camera& cam = AddCamera({0, 0, 0});
    AddMaterial("Squares", {{1, 1, 1, 1}, path, {0, 0}, {1, 1}, false});
    AddMaterial("Missing", {{1, 1, 1, 1}, "textures/not_there.png", {0, 0}, {1, 1}, false});
    MeshRenderer& card = AddMesh("Card", "quad", {0, 0, 2}, {1, 1, 1}, "Squares");
    auto colourAt = [&](const Bitmap& b, float x, float y) {
        // The card is one unit wide, so points a quarter from its middle are the centres of the
        // four squares, where filtering mixes in the least of the neighbours.
        Vec3 p = cam.WorldToScreenPoint({x, y, 2});
        // Dividing by the size less one undoes the multiplication in At, so the pixel read is the
        // projected one.
        return At(b, p.x / (kW - 1), p.y / (kH - 1));
    };
    auto expectColour = [](Rgb c, Rgb want, const char* where) {
        // Loose: the tiny picture is stretched with filtering.
        EXPECT_NEAR(c.r, want.r, 0.1f) << where;
        EXPECT_NEAR(c.g, want.g, 0.1f) << where;
        EXPECT_NEAR(c.b, want.b, 0.1f) << where;
    };
    Bitmap b = DrawFrame();
    expectColour(colourAt(b, -0.25f, 0.25f), {1, 0, 0}, "top left");
    expectColour(colourAt(b, 0.25f, 0.25f), {0, 1, 0}, "top right");
    expectColour(colourAt(b, -0.25f, -0.25f), {0, 0, 1}, "bottom left");
    expectColour(colourAt(b, 0.25f, -0.25f), {1, 1, 1}, "bottom right");
    // Half the picture's width is one of its two columns, so the top left now shows the green from
    // the right. MaterialAt changes this card's copy alone.
    card.MaterialAt(0).textureOffset = {0.5f, 0};  // as the game scrolls a screen's picture
    b = DrawFrame();
    expectColour(colourAt(b, -0.25f, 0.25f), {0, 1, 0}, "scrolled top left");
    // Naming another material also drops the card's own copy, and the offset with it.
    card.SetMaterial(0, "Missing");
    b = DrawFrame();
    // A texture that cannot be read counts as white, so the material's own colour is what shows.
    expectColour(colourAt(b, -0.25f, 0.25f), {1, 1, 1}, "missing picture");
    ASSERT_EQ(engine_->diag.Lines().size(), 1u);
    // Comparing rfind from position 0 with 0 tests the start of the message only, leaving the
    // reader's own reason after it free.
    EXPECT_EQ(engine_->diag.Lines()[0].rfind("Renderer: texture 'textures/not_there.png': cannot read picture", 0), 0u)
        << engine_->diag.Lines()[0];
}

TEST_F(RenderWindow, APhoneMayTurnTheGameToEitherLandscapeOnly) {
    const char* hint = SDL_GetHint(SDL_HINT_ORIENTATIONS);
    ASSERT_NE(hint, nullptr);
    EXPECT_STREQ(hint, "LandscapeLeft LandscapeRight");
}

TEST_F(RenderWindow, LeavesGlStateSaneForTheUi) {
    AddCamera({0, 0, 0});
    AddMesh("Box", "box", {0, 0, 3}, {1, 1, 1});
    renderer_->SetQuality(1);
    DrawFrame();
    // The single values start at -1, so a query that failed and wrote nothing could not pass for
    // the expected 0.
    GLint viewport[4], fbo = -1, program = -1;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    EXPECT_EQ(viewport[2], kW);
    EXPECT_EQ(viewport[3], kH);
    // Framebuffer 0 is the window itself; with another one bound, the UI would draw into an
    // offscreen picture.
    EXPECT_EQ(fbo, 0);
    EXPECT_EQ(program, 0);
    // Depth testing left on could hide UI drawn over the scene, so the renderer has to switch it
    // off after its passes.
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Whether the last frame handed to the window still waits for its swap, as seen from the
// fixed steps and from the every-frame updates.
class SwapWatcher : public Component {
public:
    LT_COMPONENT_TYPE(SwapWatcher)
    Window* window = nullptr;
    // Each call adds one entry, so the lengths also tell how many fixed steps and updates took
    // place.
    std::vector<bool> inFixedSteps, inUpdates;
    void Fields(FieldVisitor&) override {}
    void OnFixedUpdate() override { inFixedSteps.push_back(window->FramePending()); }
    void OnUpdate() override { inUpdates.push_back(window->FramePending()); }
};

// The driver draws a handed-over frame while the next frame's fixed steps run; it is up
// before the updates, so nothing draws over it, and each read back is its own frame.
TEST_F(RenderWindow, AHandedOverFrameGoesUpAfterTheNextFixedSteps) {
    Camera& camera = AddCamera({0, 0, 0});
    SwapWatcher& watcher = Add("Watcher", {}).AddComponent<SwapWatcher>();
    // Must be set before the scene starts, since both callbacks use the pointer without a check.
    watcher.window = window_.get();
    // The scene is started here because DrawFrame would present each frame at once and leave none
    // waiting.
    engine_->SetScene(std::move(scene_));
    const Color backgrounds[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const Color& background : backgrounds) {
        camera.backgroundColor = background;
        bool quit = false;
        window_->PollEvents(engine_->input, quit);
        // Advancing by exactly one fixed step makes each frame run one, which gives the three
        // entries checked below.
        engine_->Frame(engine_->time.fixedDelta);
        // Read before Submit, while the back buffer still holds the frame just drawn; the colour
        // shows that it is this one and not the last.
        Rgb seen = At(window_->ReadBackBuffer(), 0.5f, 0.5f);
        EXPECT_NEAR(seen.r, background.r, 0.01f);
        EXPECT_NEAR(seen.g, background.g, 0.01f);
        EXPECT_NEAR(seen.b, background.b, 0.01f);
        window_->Submit();
        EXPECT_TRUE(window_->FramePending());
    }
    // Nothing waits in the first frame. In the second and third, the frame submitted before is
    // still pending during the fixed steps.
    EXPECT_EQ(watcher.inFixedSteps, (std::vector<bool>{false, true, true}));
    // By the updates the waiting frame has been shown, so what is drawn from then on goes to a
    // free back buffer.
    EXPECT_EQ(watcher.inUpdates, (std::vector<bool>{false, false, false}));
    // No further frame follows that would show the last one, so it is put up by hand.
    window_->ShowSubmitted();
    EXPECT_FALSE(window_->FramePending());
}

TEST_F(RenderWindow, EventsBecomeInputInPixelsFromTheBottomLeft) {
    // SDL_PushEvent returns 1 when the event is queued, 0 when it was filtered out and a negative
    // number on failure, so only 1 will do.
    auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); };
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    };
    auto key = [&](SDL_Keycode k, bool repeat) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        push(e);
    };
    // SDL gives finger positions as fractions of the window measured from its top left, unlike the
    // mouse's pixels.
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        push(e);
    };
    Input in;
    bool quit = false;
    window_->PollEvents(in, quit);  // whatever the window itself sent at opening
    // Ends the frame so that pressed, released and touch records from opening do not mix with
    // those checked below.
    in.EndFrame();

    // SDL counts y from the top and the input from the bottom: 20 becomes 240 - 20 = 220.
    mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    key(SDLK_SPACE, false);
    key(SDLK_F12, false);
    key(SDLK_w, true);  // a held key repeating is not a new press
    window_->PollEvents(in, quit);
    EXPECT_EQ(in.touches, (std::vector<TouchEvent>{{TouchEvent::Down, kMousePointer, Vec2(10, kH - 20)}}));
    EXPECT_EQ(in.pointer, Vec2(10, kH - 20));
    EXPECT_TRUE(in.pointerDown && in.pointerPressed && !in.pointerReleased);
    EXPECT_EQ(in.keysDown, (std::set<std::string>{"space", "f12"}));
    EXPECT_EQ(in.screenWidth, kW);
    in.EndFrame();

    mouse(SDL_MOUSEBUTTONUP, 30, 40);
    window_->PollEvents(in, quit);
    // Pressed and released hold for one frame only, while pointerDown lasts as long as the button
    // does.
    EXPECT_TRUE(!in.pointerDown && in.pointerReleased);
    in.EndFrame();

    // As on a phone, the touch point stays where the player last clicked: the mouse moving
    // with no button held aims at nothing.
    SDL_Event hover{};
    hover.type = SDL_MOUSEMOTION;
    hover.motion.x = 200;
    hover.motion.y = 100;
    push(hover);
    window_->PollEvents(in, quit);
    EXPECT_EQ(in.pointer, Vec2(30, kH - 40));
    EXPECT_TRUE(in.touches.empty());
    in.EndFrame();

    // The first finger is the pointer; a second one is only a touch, for the UI.
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    window_->PollEvents(in, quit);
    // A quarter down from the top is three quarters up from the bottom: 0.75 x 240 = 180, with x
    // at 160.
    EXPECT_EQ(in.pointer, Vec2(kW * 0.5f, kH * 0.75f));
    EXPECT_TRUE(in.pointerDown && in.pointerPressed);
    // The second finger goes down and up between two polls. Both events must be listed in order,
    // or a quick tap would be lost to the UI. The 0.9 is turned over in float arithmetic, as the
    // vectors are compared exactly.
    EXPECT_EQ(in.touches, (std::vector<TouchEvent>{{TouchEvent::Down, 7, Vec2(kW * 0.5f, kH * 0.75f)},
                                                   {TouchEvent::Down, 8, Vec2(kW * 0.9f, (1 - 0.9f) * kH)},
                                                   {TouchEvent::Up, 8, Vec2(kW * 0.9f, (1 - 0.9f) * kH)}}));
    // Only fingers still on the glass stay in the map, so finger 8 has gone again.
    EXPECT_EQ(in.fingers, (std::map<long long, Vec2>{{7, Vec2(kW * 0.5f, kH * 0.75f)}}));
    in.EndFrame();
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    window_->PollEvents(in, quit);
    EXPECT_TRUE(!in.pointerDown && in.pointerReleased);
    // None of the mouse, key and finger events may ask the game to close; only the SDL_QUIT below
    // does.
    EXPECT_FALSE(quit);

    SDL_Event close{};
    close.type = SDL_QUIT;
    push(close);
    window_->PollEvents(in, quit);
    EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace lt::test
