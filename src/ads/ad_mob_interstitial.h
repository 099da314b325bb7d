#pragma once
// Keeps one full-screen interstitial advert of the advertising network loaded and shows it
// on request, with the game's sound off until the advert has gone and a new one is asked
// for. Which moment asks is the level's choice (see AdBreak).
#include <string>

#include "platform/audio/audio_listener.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/services/ad_network.h"

namespace lt {

class AdMobInterstitial : public Component {
public:
    LT_COMPONENT_TYPE(AdMobInterstitial)

    void Operations(OperationList& ops) override;
    void OnStart() override;

    // ---- Operations ----
    void ShowAds();  // shows the advert if one is loaded, silencing the game
    void RelodeX();  // sound back on; the advert released and a new one asked for
    // ---- Network events ----
    void HandlerOnClosed(const AdEventArgs&) { RelodeX(); }
    void HandleOnAdLeavingApplication(const AdEventArgs&) { RelodeX(); }

    bool Loaded() const;

    // ---- Fields, in declared order ----
    void Fields(FieldVisitor& v) override {
        v("AppID", AppID);
        v("InterstitialAdSlotID", InterstitialAdSlotID);
        v("adl", adl);
    }
    std::string AppID;                 // the network's application identifier; the build's when empty
    std::string InterstitialAdSlotID;  // the ad unit; the build's when empty
    InterstitialId interstitialAd;     // created before the first frame (not level data)
    Link<AudioListener> adl;           // the game's ears, off while an advert shows

private:
    void CreateAndLoad();
};

}  // namespace lt
