// What the player is shown about picking up: the item within reach under the mouse (or at
// the middle of the view) glows and is named before the hand takes it, and a pick-up shows
// a short caption.
#include <string>

#include "hero/item_hint.h"
#include "hero_fixture.h"
#include "support/hero_scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"

namespace lt::test {
namespace {

// The hero's scene with the hint in place: its two captions on the canvas, and the
// flashlight drawn, so that its glow can be seen.
std::string HintLevel() {
    std::string level = HeroScene({.objects = R"(
 {"name": "Hint", "components": [{"type": "ItemHint", "hero": "Player", "label": "Canvas/HintLabel", "caption": "Canvas/PickCaption"}]})",
                                   .canvas = R"(
  {"name": "HintLabel", "active": false, "components": [{"type": "Rect"}, {"type": "Text"}]},
  {"name": "PickCaption", "active": false, "components": [{"type": "Rect"}, {"type": "Text"}]})"});
    const std::string collider = R"({"type": "MeshCollider", "mesh": "box", "convex": true})";
    const auto at = level.find(collider);
    if (at == std::string::npos) throw std::runtime_error("the flashlight's collider is not in the hero scene");
    level.insert(at, R"({"type": "MeshRenderer", "mesh": "box"}, )");
    return level;
}

class ItemHintTest : public HeroLevel {
protected:
    void StartIn(const char* language) {
        ResetStore();
        GetStore().SetString(keys::kLanguage, language);
        LoadText(HintLevel());
        Frames(1);
        GetEngine().input.pointer = {0, 0};  // the touch point away from everything
    }
    void PlaceAhead(const char* name, float distance) {
        GameObject& item = Item(name);
        item.transform.SetPosition(Eye() + Vec3{0, 0, 0.01f + distance + item.transform.LossyScale().z * 0.5f});
    }
    Text& Label() { return *Find("Canvas/HintLabel").GetComponent<Text>(); }
    Text& Caption() { return *Find("Canvas/PickCaption").GetComponent<Text>(); }
    Color Emission() { return Item("Fonar").GetComponent<MeshRenderer>()->DrawnMaterial(0).emission; }
    bool Held(const char* name) { return Item(name).layer == kHeldLayer; }
};

TEST_F(ItemHintTest, AnItemWithinReachUnderTheMouseGlowsAndIsNamedBeforeItIsTaken) {
    struct Case { const char* language; const char* label; };
    for (const Case& c : {Case{"EN", "Lamp · tap to pick up"}, Case{"RU", "Фонарь · коснитесь, чтобы взять"}}) {
        SCOPED_TRACE(c.language);
        StartIn(c.language);
        const Color before = Emission();
        PlaceAhead("Fonar", 2.0f);
        GetEngine().input.hover = Vec2{640, 360};
        Frames(3);
        EXPECT_TRUE(Shown("Canvas/HintLabel"));
        EXPECT_EQ(Label().text, c.label);
        EXPECT_GT(Emission().r, before.r + 0.1f) << "the item glows";
        EXPECT_FALSE(Held("Fonar")) << "hovering takes nothing";

        // The mouse leaves it: the glow goes and the item looks as it did.
        GetEngine().input.hover = Vec2{40, 40};
        Frames(2);
        EXPECT_FALSE(Shown("Canvas/HintLabel"));
        EXPECT_EQ(Emission(), before);
    }
}

TEST_F(ItemHintTest, OnlyAnItemWithinReachIsHinted) {
    struct Case { float distance; bool hinted; };
    for (const Case& c : {Case{2.3f, true}, Case{2.7f, false}}) {
        SCOPED_TRACE(c.distance);
        StartIn("EN");
        PlaceAhead("Fonar", c.distance);
        GetEngine().input.hover = Vec2{640, 360};
        Frames(3);
        EXPECT_EQ(Shown("Canvas/HintLabel"), c.hinted);
    }
}

TEST_F(ItemHintTest, WithoutAMouseTheMiddleOfTheViewIsHinted) {
    StartIn("EN");
    GetEngine().input.hover.reset();
    PlaceAhead("Fonar", 2.0f);
    Frames(3);
    EXPECT_TRUE(Shown("Canvas/HintLabel"));
    EXPECT_EQ(Label().text, "Lamp · tap to pick up");
}

TEST_F(ItemHintTest, APickUpShowsAShortCaptionAndTheGlowGoesWithTheItem) {
    StartIn("EN");
    const Color before = Emission();
    PlaceAhead("Fonar", 2.0f);
    GetEngine().input.hover = Vec2{640, 360};
    Frames(2);
    GetEngine().input.pointer = {640, 360};  // the tap
    Frames(3);
    ASSERT_TRUE(Held("Fonar"));
    EXPECT_TRUE(Shown("Canvas/PickCaption"));
    EXPECT_EQ(Caption().text, "Picked up: Lamp");
    EXPECT_FALSE(Shown("Canvas/HintLabel"));
    EXPECT_EQ(Emission(), before) << "the item in the hand does not glow";
    Seconds(3);
    EXPECT_FALSE(Shown("Canvas/PickCaption")) << "the caption is short";
}

}  // namespace
}  // namespace lt::test
