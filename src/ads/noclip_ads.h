#pragma once
// The offer of an extra (noclip flight, full lighting) for one rewarded video of the
// advertising network, unlocked for good: while locked the offer `ad` shows, once the
// stored int under `str` is 1 the unlocked control `gd` shows instead. The game is silent
// while the video plays. The video handle is the network's shared one, so a reward earned
// through any offer of the level reaches every offer.
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/ad_network.h"

namespace lt {

class NoclipAds : public Component {
public:
    LT_COMPONENT_TYPE(NoclipAds)

    static constexpr int kUnlocked = 1;
    static constexpr float kSetUpWait = 1;  // seconds before the network is asked for a video

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // ---- Operations ----
    void ShowAds();  // shows the video if one is loaded, silencing the game
    void Relode();   // sound back on; a new video asked for
    // ---- Network events ----
    void HandlerOnRewarded(const AdEventArgs&);
    void HandlerOnLoaded(const AdEventArgs&);
    void HandleRewardBasedVideoClosed(const AdEventArgs&) { Relode(); }
    void HandleRewardBasedVideoLeftApplication(const AdEventArgs&) { Relode(); }

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("AppID", AppID);
        v("RewardedAdSlotID", RewardedAdSlotID);
        v("ad", ad);
        v("gd", gd);
        v("str", str);
        v("adl", adl);
    }
    std::string AppID;             // the network's application identifier; the build's when empty
    std::string RewardedAdSlotID;  // this offer's ad unit; the build's when empty
    Link<GameObject> ad;           // the offer, shown while locked
    Link<GameObject> gd;           // the unlocked control
    std::string str = "noc";       // the stored key of the unlock
    RewardedVideo* rewardBasedVideoAd = nullptr;  // the shared handle, taken by the set-up (not level data)
    Link<AudioListener> adl;       // the game's ears, off while the video shows

private:
    Sequence SetUp();
};

}  // namespace lt
