/*
 * Compares the world with the last frame to drive two texts and a glow. OnUpdate first lets
 * WatchHands spot items whose layer went from loose to held and start the caption, then asks Under
 * what the ray meets and moves the glow when the answer changes. Glow and Unglow work as a pair
 * through saved_, which holds the original emissions of the one item that glows.
 */
#include "hero/item_hint.h"

#include <algorithm>

#include "platform/loop/input.h"
#include "platform/loop/time.h"
#include "platform/physics/physics_queries.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/services/services.h"

namespace lt {

namespace {
// The game's wording, English where the stored language is neither of the two.
std::string Say(TextId id, Language language) {
    if (auto s = Localised(id, language)) return *s;
    return *Localised(id, Language::English);
}

void ShowText(Text& text, bool shown) {
    if (text.Object().ActiveSelf() != shown) text.Object().SetActive(shown);
}

void Renderers(GameObject& o, std::vector<MeshRenderer*>& out) {
    for (auto& c : o.Components())
        if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) out.push_back(r);
    for (Transform* child : o.transform.Children()) Renderers(child->Object(), out);
}
}  // namespace

GameObject* ItemHint::Under() const {
    const Input& in = *Svc().input;
    const Vec2 at = in.hover ? *in.hover : Vec2{in.screenWidth * 0.5f, in.screenHeight * 0.5f};
    const Ray ray = hero->camer->ScreenPointToRay(at);
    const auto hit = Svc().physics->Raycast(ray, DocherInvent::kReach, static_cast<std::uint32_t>(hero->mask));
    // A single hit decides: a wall in front of an item, if the mask includes it, ends the search.
    if (!hit || hit->object->layer != kLooseLayer) return nullptr;
    // Only the hero's own items: whatever else the ray meets is no pick-up.
    for (const auto& item : hero->itemSave.items)
        if (item.Get() == hit->object) return hit->object;
    return nullptr;
}

void ItemHint::Glow(GameObject& item) {
    std::vector<MeshRenderer*> renderers;
    Renderers(item, renderers);
    for (MeshRenderer* r : renderers) {
        std::vector<Color> before;
        for (std::size_t i = 0; i < r->MaterialCount(); ++i) {
            Material& m = r->MaterialAt(i);
            before.push_back(m.emission);
            // Added to the item's own emission, so red 0.1 with the default glow gives 0.4; alpha
            // is kept.
            m.emission = {m.emission.r + glow.r, m.emission.g + glow.g, m.emission.b + glow.b, m.emission.a};
        }
        saved_.push_back({r, std::move(before)});
    }
    hinted_ = &item;
}

void ItemHint::Unglow() {
    // Materials are matched by index, and the smaller count bounds the loop in case their number
    // changed meanwhile.
    for (auto& [r, before] : saved_)
        for (std::size_t i = 0; i < before.size() && i < r->MaterialCount(); ++i) r->MaterialAt(i).emission = before[i];
    saved_.clear();
    hinted_ = nullptr;
}

void ItemHint::WatchHands(Language language) {
    // An item whose layer turned from loose to held this frame was picked up.
    const auto& items = hero->itemSave.items;
    // New entries start at -1, so an item already in the hand when first seen gives no caption.
    layers_.resize(items.size(), -1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        GameObject* item = items[i].Get();
        if (!item) continue;
        if (layers_[i] == kLooseLayer && item->layer == kHeldLayer) {
            if (const ItemFacts* facts = ItemNamed(item->name)) {
                caption->text = Say(Tx("hint.pickedUp"), language) + " " + Say(facts->name, language);
                captionLeft = captionSeconds;
            }
        }
        layers_[i] = item->layer;
    }
}

void ItemHint::OnUpdate() {
    const Language language = LanguageOf(hero->Langvich);
    WatchHands(language);
    // Unscaled time lets the caption run out even when game time is slowed or stopped.
    captionLeft = std::max(0.0f, captionLeft - Svc().time->unscaledDelta);
    ShowText(*caption, captionLeft > 0);

    GameObject* under = Under();
    if (under != hinted_) {
        // The old glow goes first: Glow appends to saved_, and an Unglow after it would restore
        // the new item at once.
        Unglow();
        if (under) {
            Glow(*under);
            if (const ItemFacts* facts = ItemNamed(under->name))
                label->text = Say(facts->name, language) + " · " + Say(Tx("hint.tapToTake"), language);
        }
    }
    ShowText(*label, hinted_ != nullptr);
}

}  // namespace lt
