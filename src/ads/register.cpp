#include "ads/register.h"

#include "ads/ad_break.h"
#include "ads/ad_mob_interstitial.h"
#include "ads/ad_mob_rewarded.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterAdsComponents(ComponentRegistry& registry) {
    registry.Add<AdMobInterstitial>();
    registry.Add<AdMobRewarded>();
    registry.Add<AdBreak>();
}

}  // namespace lt
