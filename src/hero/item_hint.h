#pragma once
// What the hero's hand is about to do and has done, shown to the player: the loose item
// within reach under the mouse (on the desktop) or at the middle of the view (on a phone,
// which has no hover) glows and its name shows with how to take it; an item that reaches
// the hand shows a short caption. The pick-up itself stays the hero state's: it still
// takes whatever lies under the touch point.
#include <utility>
#include <vector>

#include "equipment/items.h"
#include "hero/docher_invent.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"

namespace lt {

class ItemHint : public Component {
public:
    LT_COMPONENT_TYPE(ItemHint)

    void OnUpdate() override;
    void OnRemove() override { Unglow(); }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("hero", hero);
        v("label", label);
        v("caption", caption);
        v("glow", glow);
        v("captionSeconds", captionSeconds);
        v("captionLeft", captionLeft);
    }
    Link<DocherInvent> hero;  // whose camera, reach, layers, items and language
    Link<Text> label;         // the hinted item's name; its object shows while there is one
    Link<Text> caption;       // "Picked up: …"; its object shows for captionSeconds
    Color glow{0.3f, 0.26f, 0.14f, 1};  // added to the hinted item's own light
    float captionSeconds = 2.5f;
    float captionLeft = 0;    // seconds the caption still shows

private:
    GameObject* Under() const;
    void Glow(GameObject& item);
    void Unglow();
    void WatchHands(Language language);

    GameObject* hinted_ = nullptr;  // always one of the hero's items
    std::vector<std::pair<MeshRenderer*, std::vector<Color>>> saved_;  // emissions before the glow
    std::vector<int> layers_;  // the items' layers last frame
};

}  // namespace lt
