#pragma once
// Keeps a rewarded video of the advertising network loaded, shows it on request and
// records a reward as the text "true" under the stored key `Name`. The video handle is the
// network's one shared handle: a reward earned through any component of the level reaches
// this one too.
#include <string>

#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/ad_network.h"

namespace lt {

class AdMobRewarded : public Component {
public:
    LT_COMPONENT_TYPE(AdMobRewarded)

    static constexpr const char* kRewardedText = "true";

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // ---- Operations ----
    void ShowAds();  // shows the video if one is loaded
    void Relode();   // asks for a new video
    void OnAdLeavingApplication() { Relode(); }
    // ---- Network events ----
    void HandlerOnRewarded(const AdEventArgs&);
    void HandlerOnLoaded(const AdEventArgs&);
    void HandleRewardBasedVideoClosed(const AdEventArgs&) { Relode(); }
    void HandleRewardBasedVideoLeftApplication(const AdEventArgs&) { Relode(); }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("AppID", AppID);
        v("RewardedAdSlotID", RewardedAdSlotID);
        v("Name", Name);
    }
    std::string AppID;             // the network's application identifier; the build's when empty
    std::string RewardedAdSlotID;  // the ad unit; the build's when empty
    std::string Name;              // the stored key a reward is recorded under
    RewardedVideo* rewardBasedVideoAd = nullptr;  // the shared handle, taken before the first frame (not level data)
};

}  // namespace lt
