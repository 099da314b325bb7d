/*
 * Adds the four ads component types to the registry, which must happen before a level file naming
 * one is loaded.
 */
#include "ads/register.h"

#include "ads/ad_break.h"
#include "ads/ad_mob_interstitial.h"
#include "ads/ad_mob_rewarded.h"
#include "ads/noclip_ads.h"
#include "platform/scene/registry.h"

namespace lt {

void RegisterAdsComponents(ComponentRegistry& registry) {
    registry.Add<AdMobInterstitial>();
    registry.Add<AdMobRewarded>();
    registry.Add<AdBreak>();
    registry.Add<NoclipAds>();
}

}  // namespace lt
