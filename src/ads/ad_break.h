#pragma once
// The moment for an interstitial advert, placed in every level. In a game level it counts
// the seconds played and adds them to the stored total when the level goes; in the main
// menu, when the rule allows (see interstitial_rule.h), it shows the linked interstitial
// as soon as it has loaded, while the menu is still arriving, and starts the count afresh.
#include "ads/ad_mob_interstitial.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"

namespace lt {

class AdBreak : public Component {
public:
    LT_COMPONENT_TYPE(AdBreak)

    void OnStart() override;
    void OnUpdate() override;
    void OnRemove() override;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("ad", ad);
        v("wait", wait);
    }
    Link<AdMobInterstitial> ad;  // the main menu's interstitial (empty in game levels)
    float wait = 6;              // unscaled seconds after arrival an advert may still show

    // ---- State ----
    bool due = false;     // the rule allowed one on arrival and it has not shown yet
    float played = 0;     // unscaled seconds of this game level
    float waited = 0;

private:
    bool inGameLevel_ = false;
};

}  // namespace lt
