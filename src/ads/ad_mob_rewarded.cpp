/*
 * Takes the network's shared video handle at the start, loads a video into it and asks for another
 * when one closes or the player leaves the application. The handle stays the same across loads, so
 * the handlers are subscribed once, in OnStart, and Relode only loads.
 */
#include "ads/ad_mob_rewarded.h"

#include "platform/loop/log.h"
#include "platform/services/app.h"
#include "platform/services/services.h"
#include "platform/store/store.h"

namespace lt {

void AdMobRewarded::Operations(OperationList& ops) {
    ops("ShowAds", [this] { ShowAds(); });
    ops("Relode", [this] { Relode(); });
    ops("OnAdLeavingApplication", [this] { OnAdLeavingApplication(); });
}

void AdMobRewarded::OnStart() {
    const BuildSettings& settings = Svc().app->Settings();
    if (AppID.empty()) AppID = settings.Get("ads.appId");
    if (RewardedAdSlotID.empty()) RewardedAdSlotID = settings.Get("ads.rewarded");
    // An empty name is reported but does not stop the set-up: videos still load and show, and
    // HandlerOnRewarded skips the store.
    if (Name.empty()) Svc().diag->Line("AdMobRewarded on \"" + Object().Path() + "\": Name is empty, so a reward is recorded nowhere");
    AdNetwork& ads = *Svc().ads;
    ads.Initialize(AppID);
    rewardBasedVideoAd = &ads.Rewarded();
    rewardBasedVideoAd->LoadAd(AdRequest::Empty(), RewardedAdSlotID);
    Link<AdMobRewarded> self(this);
    // Each handler goes through a Link, so the shared handle can outlive this component without
    // its events reaching a removed one.
    rewardBasedVideoAd->OnAdLoaded([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandlerOnLoaded(e); });
    rewardBasedVideoAd->OnAdRewarded([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandlerOnRewarded(e); });
    rewardBasedVideoAd->OnAdClosed([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandleRewardBasedVideoClosed(e); });
    rewardBasedVideoAd->OnAdLeavingApplication([self](const AdEventArgs& e) { if (auto* c = self.Get()) c->HandleRewardBasedVideoLeftApplication(e); });
}

void AdMobRewarded::ShowAds() {
    // The handle is null until OnStart has run, and a request made then, or while no video is
    // ready, is dropped rather than kept for later.
    if (rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded()) rewardBasedVideoAd->Show();
}

void AdMobRewarded::Relode() {
    if (rewardBasedVideoAd) rewardBasedVideoAd->LoadAd(AdRequest::Empty(), RewardedAdSlotID);
}

// Records the reward and does not load anything; the next video is asked for by the closed or
// leaving event.
void AdMobRewarded::HandlerOnRewarded(const AdEventArgs&) {
    if (!Name.empty()) Svc().store->SetString(Name, kRewardedText);
    Svc().log->Line("Voznagrazd");
}

void AdMobRewarded::HandlerOnLoaded(const AdEventArgs&) { Svc().log->Line("Zagruzka"); }

}  // namespace lt
